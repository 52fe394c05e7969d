/*
 * Shows a reward in one of three ways: a hero, a chest that a video opens, or a plain reward view.
 * SetRewards resets the popup for each use and picks the buttons. A watched video leads through
 * OnWatched either straight to the grant or to the chest, whose opening calls OnChestOpened to
 * grant and reveal the prize. The buttons that leave end in Back, which adds the victory popup
 * unless the reward was daily.
 */
#include "screens/main/floor_end/RewardsPopup.h"

#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/GameState.h"
#include "screens/common/HeroModel.h"
#include "screens/common/RewardReveal.h"
#include "screens/common/RewardWidgets.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/hub/MainPanel.h"
#include "services/ads/AdManager.h"
#include "toolkit/pools/ComponentExtension.h"
#include "toolkit/widgets/SimpleTMPButton.h"

using namespace Engine;
using namespace Utilities;

namespace Pellbolt::UI {
namespace {

constexpr float HERO_SCALE = 1.1f;

bool IsClaimedByVideo(const RewardInfo& reward) {
    return reward.IsHero() || IsCash(reward) || reward.Type() == IDs::REWARD_TYPE_PERK ||
           reward.Type() == IDs::REWARD_TYPE_PERK_RACE;
}

// Passes on type, id and value alone; anything else the reward carries is left out.
RewardInfo Grant(const RewardInfo& reward) {
    return LogicAPI::ClaimReward(RewardInfo(reward.Type(), reward.Id(), reward.Value()));
}

} // namespace

void RewardsPopup::OnStart() {
    mBtnClaim->onClick.Add(this, &RewardsPopup::BtnClaim_Pressed);
    mBtnNothanks->onClick.Add(this, &RewardsPopup::BtnNoThanks_Pressed);
    mBtnWatch->onClick.Add(this, &RewardsPopup::BtnWatch_Pressed);
    mRewardHub->mBtnContinue->onClick.Add(this, &RewardsPopup::BtnContinue_Pressed);
    mRewardHub->Follow(*mModel, [this] { OnChestOpened(); });
}

void RewardsPopup::SetRewards(const RewardInfo& reward, const std::string& header, bool daily) {
    mReward = reward;
    isDailyReward = daily;
    // Offered anew on each use, and taken in OnWatched before anything is paid.
    mVideoReward.Offer();
    mCountTimeHide = 0;
    isShowBtn = false;
    Lock(false);
    mTxtHeader->text = header;
    mTxtInfo->text = "Claim Your Reward Now!";

    // A gift hero is granted at the end of this method, so Claim merely closes and no video is
    // offered.
    const bool isGift = daily && reward.IsHero();
    EnableButtons(true);
    mBtnClaim->SetActive(isGift);
    mBtnWatch->SetActive(IsClaimedByVideo(reward) && !isGift);
    mBtnNothanks->SetActive(false);

    // Views from the last use go back before Obtain can ask for one.
    ComponentExtension::Free(mRewardViews);
    mRewardHub->Hide();
    mModel->SetActive(false);
    for (Object* effect : {mFxMilestoneHeroUnlocked, mFxRewardChestIdle, mFxRewardChestOpen})
        effect->SetActive(false);

    // Heroes come first because IsClaimedByVideo is true for them too, and they would otherwise
    // get the chest.
    if (reward.IsHero()) {
        ShowHero();
    } else if (IsClaimedByVideo(reward)) {
        ShowChest();
    } else {
        RewardView& view = ComponentExtension::Obtain(mRewardViews, *mContainer);
        view.Init(reward);
        view.SetActive(true);
    }
    if (isGift)
        Grant(reward);
}

void RewardsPopup::EnableButtons(bool enabled) {
    for (JustButton* button : {mBtnClaim, mBtnNothanks, mBtnWatch})
        button->SetEnable(enabled);
    mBtnClaimXnAnimation->Play(enabled ? "high_light" : "disable", true);
}

void RewardsPopup::ShowHero() {
    mFxMilestoneHeroUnlocked->SetActive(true);
    const HeroData* hero = GameData::Instance()->HeroesGroup().GetHeroData(mReward.Id());
    // SetRewards has hidden the model, so a hero without data or skeleton leaves just the effect
    // on screen.
    if (!hero || !hero->GetSkeletonData())
        return;
    mModel->Show(*hero);
    mModel->SetSkin(HeroModel::BEST_SKIN);
    mModel->Play(HeroModel::FLOURISH, true);
    mModel->Owner().SetScale(HERO_SCALE);
    mModel->SetActive(true);
}

void RewardsPopup::ShowChest() {
    mFxRewardChestIdle->SetActive(true);
    mModel->SetData(AssetsCollection::instance().otherAnimations().GetAsset("item_chest_SkeletonData"));
    mModel->Play("come_in");
    mModel->Queue("idle", true);
    mModel->Owner().SetScale(1);
    mModel->SetActive(true);
}

void RewardsPopup::OnUpdate() {
    mEffectGroup->SetActive(IsOnTop());
    if (isShowBtn)
        return;
    // With mTimeHide at 1 the decline link appears after a second of real time, unless Claim
    // already offers a way out. The check then rests until SetRewards clears isShowBtn.
    mCountTimeHide += Time::RealDelta();
    isShowBtn = mCountTimeHide >= mTimeHide;
    mBtnNothanks->SetActive(isShowBtn && !mBtnClaim->IsActive());
}

void RewardsPopup::BtnWatch_Pressed() {
    OfferVideo(*mBtnWatch, AdManager::FROM_MILE_STONE, [this] { OnWatched(); });
}

void RewardsPopup::OnWatched() {
    if (!mVideoReward.Take())
        return;
    EnableButtons(false);
    SoundManager::Instance().PlaySFX(IDs::SOUND_UI_CHEST_OPEN, true);
    // A popup that was closed before its video paid has no chest to open.
    if (mReward.IsHero() || !IsOnStack()) {
        // Leave still plays the burst for a closed popup, but Back goes no further when Close
        // refuses, so no second victory popup follows.
        Grant(mReward);
        Leave(true);
        return;
    }
    // The reward comes when the chest is open, and closing before then would lose it.
    Lock(true);
    // The reveal follows this model, and the callback given to it in OnStart carries on from here.
    mModel->Play(RewardReveal::OPEN);
    mFxRewardChestIdle->SetActive(false);
    mFxRewardChestOpen->SetActive(true);
}

void RewardsPopup::OnChestOpened() {
    mModel->SetActive(false);
    mRewardHub->Show(Grant(mReward));
    Lock(false);
}

void RewardsPopup::Leave(bool bigBurst) {
    ShowRewardBurst(mReward, mRewardHub->mRewardIconHub->Position(), bigBurst);
    Back();
}

bool RewardsPopup::Back() {
    if (!Close())
        return false;
    if (!isDailyReward)
        MainPanel::instance()->ShowVictoryPopup();
    return true;
}

} // namespace Pellbolt::UI
