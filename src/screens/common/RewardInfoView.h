#pragma once

#include "game/state/rewards/RewardInfo.h"
#include "toolkit/widgets/ImageWithText.h"

namespace Utilities {
class SimpleTMPButton;
}

namespace Pellbolt::UI {

// A reward's icon with its count, where a count says anything.
class RewardInfoView : public Utilities::ImageWithText {
public:
    static RewardInfoView& Build(Engine::Object& object);

    void Init(const RewardInfo& pRewardInfo);
    // Rewards have no tooltip to show.
    void BtnInfo_Pressed(Engine::Object& /*pTarget*/) {}

private:
    void OnStart() override;

    Utilities::SimpleTMPButton* mBtnInfo = nullptr;
    RewardInfo mRewardInfo;
};

} // namespace Pellbolt::UI
