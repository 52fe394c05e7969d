#pragma once

#include "engine/base/Refusal.h"

#include <string>
#include <string_view>

namespace Engine {

// An asset that the game cannot do without is missing, empty or unreadable. The file is named as it lies among the
// assets, such as "Data/Hero.json".
class AssetError : public Refusal {
public:
    AssetError(const std::string& file, std::string_view problem)
        : Refusal(Kind::BadAsset, {file, std::string(problem)}) {}

    const std::string& File() const { return Arguments().front(); }
};

// For a loader that can go on without its asset, on defaults or with no records. The first bad asset of this world is
// kept for the start to stop on, once everything is read, so that the player reads one line; later ones are logged,
// each file once.
void ReportBadAsset(const AssetError& error);
// Throws the first bad asset reported, if there is one.
void ThrowReportedBadAsset();

} // namespace Engine
