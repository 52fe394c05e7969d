#pragma once

#include "engine/base/Handle.h"
#include "game/ports/Port.h"

#include <string>

namespace Pellbolt {

// What the rules need of the ad manager.
class AdsPort : public Port<AdsPort> {
public:
    virtual void onNewDay() {}
    virtual bool hasRewardVideo(const std::string& /*source*/) { return false; }
    // The action runs once the video has been watched, which may be never.
    virtual void offerRewardVideo(Engine::Action /*action*/, const std::string& /*source*/) {}
};

} // namespace Pellbolt
