#pragma once

#include "services/sdk/Sdk.h"

#include <string>

namespace Pellbolt {

// What the game needs of the service that tells where its installs came from.
class AttributionSdk : public Sdk<AttributionSdk> {
public:
    static std::unique_ptr<AttributionSdk> Open();

    // The name of the scene object at which the SDK expects its callback component.
    static constexpr const char* CALLBACK_OBJECT = "AttributionCallbacks";

    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void Start(const std::string& key, const std::string& callbackObject) = 0;
};

} // namespace Pellbolt
