#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/json/Json.h"

namespace Lumafen {

// The world's one T, read on first use from the text asset at that path. A bad asset is logged and gives the defaults.
template <class T>
T& ShippedSetting(std::string_view path) {
    std::optional<T>& setting = Engine::Shared<std::optional<T>>();
    if (!setting) {
        setting = Engine::Json::Read<T>(Engine::Resources::LoadText(path).value_or(""));
        if (!setting) {
            setting.emplace();
            Engine::Log::Error("Could not read the settings asset " + std::string(path));
        }
    }
    return *setting;
}

} // namespace Lumafen
