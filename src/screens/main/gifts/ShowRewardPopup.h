#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Skeleton;
}

namespace Pellbolt {
class RewardInfo;
}

namespace Pellbolt::UI {

class PrizeView;

// Opens a chest on a single reward, which the shop has granted already.
class ShowRewardPopup : public PellboltBasePanel {
public:
    static ShowRewardPopup& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    void Init(const RewardInfo& rewardInfo);

private:
    void ShowOpened(bool opened);

    Engine::Skeleton* modelChest = nullptr;
    Engine::Object* body = nullptr;
    PrizeView* mPrize = nullptr;
};

} // namespace Pellbolt::UI
