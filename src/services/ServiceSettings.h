#pragma once

#include "core/settings/ShippedSetting.h"

namespace Pellbolt {

// What the outside services know the game and its developers' devices by, shipped as the asset "ServiceSettings".
struct ServiceSettings {
    static ServiceSettings& Instance() { return Lumafen::ShippedSetting<ServiceSettings>("ServiceSettings"); }

    void Fields(Engine::JsonFields& field) {
        field("attributionKey", attributionKey)("admobTestDevices", admobTestDevices);
        field("audienceTestDevices", audienceTestDevices);
    }

    std::string attributionKey; // a secret: never log it
    std::vector<std::string> admobTestDevices;
    std::vector<std::string> audienceTestDevices;
};

} // namespace Pellbolt
