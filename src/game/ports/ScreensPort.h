#pragma once

#include "game/ports/Port.h"

#include <vector>

namespace Pellbolt {

class InfoItemShopData;
class RewardInfo;

// The screens that the rules open. Rewards have been granted by the time they are shown.
class ScreensPort : public Port<ScreensPort> {
public:
    virtual void ShowShopPanel() {}
    virtual void ShowOpenChestPanel(int /*idChest*/, const std::vector<RewardInfo>& /*rewards*/,
                                    InfoItemShopData& /*item*/) {}
    virtual void ShowRewardHeroPopup(const RewardInfo& /*reward*/, bool /*showChest*/, bool /*showVictoryPopupAfter*/) {
    }
    virtual void ShowRewardPopup(const RewardInfo& /*reward*/) {}
};

} // namespace Pellbolt
