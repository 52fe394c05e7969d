/*
 * Plays a chest opening, then swaps the chest for the body that holds the prize.
 */
#include "screens/main/gifts/ShowRewardPopup.h"

#include "engine/skeleton/Skeleton.h"
#include "screens/common/Celebration.h"
#include "screens/main/gifts/PrizeView.h"

namespace Pellbolt::UI {

void ShowRewardPopup::Init(const RewardInfo& rewardInfo) {
    ShowOpened(false);
    modelChest->Play("openStart").onComplete.Add(this, [this] {
        ShowOpened(true);
        Bubble(mPrize->Icon());
    });
    // Filled while the body is still hidden, so the callback needs no copy of rewardInfo.
    mPrize->Show(rewardInfo);
}

void ShowRewardPopup::ShowOpened(bool opened) {
    modelChest->SetActive(!opened);
    body->SetActive(opened);
}

} // namespace Pellbolt::UI
