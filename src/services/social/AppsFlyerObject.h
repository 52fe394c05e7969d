/*
 * Takes the attribution key from the service settings at scene start and gives it to the SDK
 * twice, first alone and then with the start call.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/ServiceSettings.h"
#include "services/sdk/AttributionSdk.h"

namespace Pellbolt {

// Starts the install attribution.
class AppsFlyerObject : public Engine::Component {
    void OnStart() override {
        const std::string& key = ServiceSettings::Instance().attributionKey;
        AttributionSdk::Instance().SetDeveloperKey(key);
        AttributionSdk::Instance().Start(key, AttributionSdk::CALLBACK_OBJECT);
    }
};

} // namespace Pellbolt
