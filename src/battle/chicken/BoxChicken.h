#pragma once

#include "engine/scene/Component.h"
#include "game/state/rewards/RewardInfo.h"

namespace Engine {
class Skeleton;
}

namespace Pellbolt {
struct ChickenRewardDefinition;
}

// The chicken that flies to and fro over the battle with a gift, until it is tapped or its time is up.
class BoxChicken : public Engine::Component {
public:
    // From its position to the middle of what the player sees.
    static constexpr Engine::Vec3 MIDDLE{0, 0.6f, 0};

    static BoxChicken& Build(Engine::Object& object);

    // Starts the stay and draws the gift.
    void SetInfo();
    // Only the first tap counts.
    void TapBox();
    void Hide();
    // Ends a chicken whose stay is over.
    void CloseBox();

private:
    static void BuildBurst(Engine::Object& object);

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

    void DrawReward();
    bool WasTapped() const;
    void Fly();
    void ComeInAnim();
    void IdleAnim();
    void GoOutnAnim();
    void CompleteAnim();

    Engine::Skeleton* mSkeletonAnimation = nullptr;
    const Pellbolt::ChickenRewardDefinition* mChickenRewardDefinition = nullptr;
    Pellbolt::RewardInfo mRewardInfo;
    float mCountTime = 0; // left of the stay
    bool isEndTime = false;
    bool mTapped = false;
};
