#pragma once

#include "services/sdk/AttributionSdk.h"

namespace Pellbolt::StandIns {

// An install attribution that sends nothing.
class AttributionStandIn : public AttributionSdk {
public:
    void SetDeveloperKey(const std::string& /*key*/) override {}
    void Start(const std::string& /*key*/, const std::string& /*callbackObject*/) override {}
};

} // namespace Pellbolt::StandIns
