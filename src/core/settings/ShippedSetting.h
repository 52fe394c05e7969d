#pragma once

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/json/Json.h"

namespace Lumafen {

// Whether the game can do without a settings asset, on its defaults.
enum class Need { Optional, Required };

// The world's one T, read on first use from the text asset at that path. A bad asset gives the defaults; it is logged,
// and one that is required is reported as a bad asset, which stops the start.
template <class T>
T& ShippedSetting(std::string_view path, Need need = Need::Optional) {
    std::optional<T>& setting = Engine::Shared<std::optional<T>>();
    if (!setting) {
        setting = Engine::Json::Read<T>(Engine::Resources::LoadText(path).value_or(""));
        if (!setting) {
            setting.emplace();
            if (need == Need::Required)
                Engine::ReportBadAsset({std::string(path) + ".json", "is missing or unreadable"});
            else
                Engine::Log::Error("Could not read the settings asset " + std::string(path));
        }
    }
    return *setting;
}

} // namespace Lumafen
