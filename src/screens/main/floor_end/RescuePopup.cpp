#include "screens/main/floor_end/RescuePopup.h"

#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "screens/common/HeroModel.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/hub/MainPanel.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/JustButton.h"

namespace Pellbolt::UI {
namespace {

bool IsFree() {
    return GameData::Instance()->HeroesGroup().CountRescue() <= 0;
}

HeroData& HeroOf(const RewardInfo& reward) {
    return *GameData::Instance()->HeroesGroup().GetHeroData(reward.Id());
}

} // namespace

void RescuePopup::OnStart() {
    btnRescue->onClick.Add(this, &RescuePopup::BtnClaim_Pressed);
    btnNoThanks->onClick.Add(this, &RescuePopup::BtnBack_Pressed);
}

void RescuePopup::Init(const RewardInfo& reward) {
    rewardInfo.Offer(reward);
    txtName->text = HeroOf(reward).GetName();
    anim->Show(HeroOf(reward));
    anim->Flourish();
    imgAds->SetActive(!IsFree());
    btnNoThanks->SetActive(!IsFree());
    // The free rescue has no way out but taking the hero, and the back key must not make one.
    Lock(IsFree());
    TrackVideoShown(AdManager::FROM_CLAIM_HERO);
}

void RescuePopup::BtnClaim_Pressed() {
    if (IsFree())
        Rescue();
    else
        OfferTrackedVideo(*btnRescue, AdManager::FROM_CLAIM_HERO, [this] { Rescue(); });
}

void RescuePopup::Rescue() {
    const auto due = rewardInfo.Take();
    if (!due)
        return;
    const RewardInfo& reward = *due;
    LogicAPI::ClaimReward(reward);
    GameData::Instance()->HeroesGroup().AddCountRescue();
    Lock(false);
    // A popup that was closed before its video paid has led to the victory already.
    const bool victoryIsDue = Close();
    HeroOf(reward).SetPreUnlockOff();
    MainPanel::instance()->ShowRewardHeroPopup(reward, false, victoryIsDue);
}

bool RescuePopup::Back() {
    if (!Close())
        return false;
    if (const RewardInfo* offered = rewardInfo.Peek())
        HeroOf(*offered).SetPreUnlockOff();
    MainPanel::instance()->ShowVictoryPopup();
    return true;
}

} // namespace Pellbolt::UI
