#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/state/rewards/RewardInfo.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt {

// Shows a reward as its icon and quantity, with the glitter of its kind.
class RewardView : public Engine::Component {
public:
    void Init(const RewardInfo& reward);
    Engine::Label* TxtQuantity() const { return mTxtQuantity; }

    Engine::Signal<> onAppear;
    Engine::Image* mImgIcon = nullptr;
    // The rest are optional.
    Engine::Image* mImgBg = nullptr;
    Engine::Label* mTxtQuantity = nullptr;
    Engine::Object* mFX_Cash = nullptr;
    Engine::Object* mFX_Gold = nullptr;
    Engine::Object* mFX_Booster = nullptr;

private:
    Engine::Object* EffectFor(const RewardInfo& reward) const;
};

} // namespace Pellbolt
