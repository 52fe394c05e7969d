#pragma once

#include "engine/tween/Tween.h"
#include "theme/Spot.h"

namespace Engine {
class Image;
class Label;
class Skeleton;
struct Sprite;
} // namespace Engine

namespace Utilities {
class SimpleTMPButton;
}

namespace Pellbolt {
class RewardInfo;
}

namespace Pellbolt::UI {

// What came out of a chest: a ground that fades in over a popup's offer, then the prize and a button to go on.
class RewardReveal : public Engine::Component {
public:
    static constexpr const char* OPEN = "open";

    static const Engine::Sprite* PrizeIcon(const RewardInfo& reward);

    // Fades in as that chest's lid flies open, and calls back when its opening is over.
    void Follow(Engine::Skeleton& chest, Engine::Action onOpened);
    void Hide();
    void Show(const RewardInfo& reward);

    Engine::Image* mRewardBackground = nullptr;
    Engine::Object* mPrize = nullptr; // all that follows
    Engine::Object* mRewardIconHub = nullptr;
    Engine::Image* mRewardIcon = nullptr;
    Engine::Label* mTxtRewardName = nullptr;
    Engine::Label* mTxtRewardQuantity = nullptr;
    Utilities::SimpleTMPButton* mBtnContinue = nullptr;

private:
    void OnChestEvent(const std::string& event);

    Engine::Tween mFade;
};

// Hidden. It covers the spot, which is at least 560 by 660, so add it after the offer.
RewardReveal& AddRewardReveal(Engine::Object& parent, const Theme::Spot& spot);

} // namespace Pellbolt::UI
