/*
 * Records bad assets in a shared set, keeping the first error whole for a later throw and sending
 * the others to the log.
 */
#include "engine/assets/AssetError.h"

#include "engine/base/Log.h"
#include "engine/base/Shared.h"

#include <optional>
#include <set>

namespace Engine {
namespace {

struct BadAssets {
    std::optional<AssetError> first;
    std::set<std::string, std::less<>> files;
};

} // namespace

void ReportBadAsset(const AssetError& error) {
    BadAssets& bad = Shared<BadAssets>();
    if (!bad.files.insert(error.File()).second)
        return;
    if (!bad.first)
        bad.first = error;
    else
        Log::Error(error.what());
}

void ThrowReportedBadAsset() {
    // Throws a copy; the record stays, so another call throws again.
    if (const auto& first = Shared<BadAssets>().first)
        throw *first;
}

} // namespace Engine
