/*
 * Presents one gift that bursts out of a box. Init starts the break animation with the body
 * hidden, and an event within that animation reveals it. The gift waits in rewardInfo until a
 * claim handler takes it out. Plain cash can be taken by either button, while anything else is
 * granted only through the x-button.
 */
#include "screens/main/gifts/ChickenRewardPopup.h"

#include "engine/skeleton/Skeleton.h"
#include "game/state/GameState.h"
#include "screens/common/Celebration.h"
#include "screens/common/RewardWidgets.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/gifts/PrizeView.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/SimpleTMPButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr int VIDEO_FACTOR = 3;
constexpr int CASH_FLIGHT = 2000;
constexpr int GOLD_FLIGHT = 1500;

bool IsFirstChicken() {
    return !GameData::Instance()->ChickenData().UnlockedFirstChicken();
}

// The claim counter goes up by 1 for each gift granted, tripled or not. A declined gift never gets
// here, so it is not counted.
void Grant(const RewardInfo& reward) {
    LogicAPI::ClaimReward(reward);
    GameData::Instance()->ChickenData().AddCountClaim(1);
}

} // namespace

void ChickenRewardPopup::OnStart() {
    btnClaim->onClick.Add(this, &ChickenRewardPopup::BtnClaim_Pressed);
    btnClaimX->onClick.Add(this, &ChickenRewardPopup::BtnClaimX_Pressed);
    modelChest->onEvent.Add(this, &ChickenRewardPopup::OnBoxEvent);
}

void ChickenRewardPopup::Init(const RewardInfo& reward) {
    body->SetActive(false);
    modelChest->SetActive(true);
    modelChest->Play("break").onComplete.Add(this, [this] { modelChest->SetActive(false); });

    rewardInfo.Offer(reward);
    mPrize->Show(reward);
    btnClaimX->label()->text = IsPlainCash(reward) ? "CLAIM x3" : "CLAIM";
    btnClaim->label()->text = IsPlainCash(reward) ? "Claim" : "No, Thanks";
    imgAds->SetActive(!IsFirstChicken());
    // Set before the tracking call that passes it on, and kept because a later click on the
    // x-button reports the same kind.
    sType = TrackedKindOf(reward);
    TrackVideoShown(AdManager::FROM_CHICKEN, sType);
}

void ChickenRewardPopup::OnBoxEvent(const std::string& event) {
    if (event != eventNameShowOff)
        return;
    body->SetActive(true);
    Bubble(mPrize->Icon());
}

void ChickenRewardPopup::BtnClaim_Pressed() {
    // The gift is taken before its kind is checked, so declining a non-cash gift uses up the offer
    // without granting it.
    if (const auto reward = rewardInfo.Take(); reward && IsPlainCash(*reward))
        Grant(*reward);
    Close();
}

void ChickenRewardPopup::BtnClaimX_Pressed() {
    if (IsFirstChicken())
        ClaimX3();
    else
        OfferTrackedVideo(
            *btnClaimX, AdManager::FROM_CHICKEN, [this] { ClaimX3(); }, sType);
}

void ChickenRewardPopup::ClaimX3() {
    const auto due = rewardInfo.Take();
    if (!due)
        return;
    RewardInfo reward = *due;
    // The starting point is read while the prize is still on show, before Close.
    const Vec3 start = WithZ(mPrize->Icon().Position().XY());
    if (IsPlainCash(reward)) {
        // Only plain cash is multiplied: 50 becomes 150 with type and id unchanged. A gift of 20
        // gold stays 20.
        reward = {reward.Type(), reward.Id(), reward.Value() * VIDEO_FACTOR};
        FlyCash(start, CASH_FLIGHT);
    } else if (reward.IsCurrency(IDs::CURRENCY_GOLD)) {
        FlyGold(start, GOLD_FLIGHT);
    }
    Grant(reward);
    // The exchange empties the member before the action runs, so it runs for one claim only, and
    // an action that sets a new one does not lose it.
    if (const Action action = std::exchange(goOutnAnim, {}))
        action();
    Close();
}

} // namespace Pellbolt::UI
