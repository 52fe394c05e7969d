/*
 * Runs the two ways in which a reward is revealed. StartReveal locks the panel, fades in the
 * background and plays the chest; OnChestOpened then shows the result and branches to RevealHero
 * or RevealHoard. OnOpenGear and OnBoxOpened form a separate path, from the gift box to
 * mBoosterReveal. HideReveal returns both paths to their starting state and releases the lock.
 */
#include "battle/GameplayConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "game/state/rewards/RewardViewer.h"
#include "screens/common/HeroModel.h"
#include "screens/common/RewardReveal.h"
#include "screens/main/daily/DailyRewardPanel.h"
#include "toolkit/pools/ComponentExtension.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Utilities;

namespace Pellbolt::UI {
namespace {

constexpr auto LID_OPENS = "event_1";
constexpr auto FIRST_SKIN = "1";
constexpr float FADE_SECONDS = 1;
constexpr float FIRST_VIEW_SCALE = 1.5f;
constexpr float LANDING_SECONDS = 0.35f;

// Resets the alpha first, so that a ground left opaque by an earlier reveal fades in again.
Tween FadeIn(Image& ground) {
    ground.SetActive(true);
    ground.color.a = 0;
    return Tweens::Fade(ground, 1, FADE_SECONDS).RealTime();
}

} // namespace

void DailyRewardPanel::HideReveal() {
    Lock(false);
    // A background fade left running would reach its callback and switch the chest on again.
    mFade.Kill();
    mBoosterReveal->Hide();
    // The hub's children are switched off one by one too. Otherwise the next StartReveal, which
    // activates the hub, would show the previous result at once.
    for (Object* part : {mRewardHub, &mChestRewardBackground->Owner(), &mChestAnimation->Owner(), mChestRewardOpenFx,
                         mResult, mFxHeroUnlocked, mChestRewardHub, &mBoosterAnimation->Owner(), mFxPopupdOpen})
        part->SetActive(false);
}

void DailyRewardPanel::StartReveal() {
    // A hoard is granted when the chest is open, and closing before then would lose it.
    Lock(true);
    mRewardHub->SetActive(true);
    mFade = FadeIn(*mRewardBackground).OnComplete([this] {
        mChestAnimation->SetActive(true);
        mChestAnimation->Play(RewardReveal::OPEN).onComplete.Add(this, &DailyRewardPanel::OnChestOpened);
        mChestRewardOpenFx->SetActive(true);
        // This description stays for a hoard, while RevealHero replaces it.
        mTxtRewardRarity->text = reward.GetDescription();
    });
}

void DailyRewardPanel::OnChestEvent(const std::string& event) {
    if (event == LID_OPENS && reward.Type() == IDs::REWARD_TYPE_CHEST)
        mFade = FadeIn(*mChestRewardBackground);
}

void DailyRewardPanel::OnChestOpened() {
    // With three claims counted, the header reads "Day 3 Reward".
    mTxtHeader->text = fmt::format("Day {} Reward", mDailyRewardGroup->CountClaim());
    mChestAnimation->SetActive(false);
    mResult->SetActive(true);
    if (reward.IsHero())
        RevealHero();
    else
        RevealHoard();
}

void DailyRewardPanel::RevealHero() {
    mTxtRewardRarity->text = "Unlocked!";
    const HeroData* hero = GameData::Instance()->HeroesGroup().GetHeroData(reward.Id());
    mTxtRewardName->text = hero ? hero->GetName() : "";
    // The header and labels are already showing, so a hero without data or a skeleton still gets a
    // result, just without the figure and its effects.
    if (!hero || !hero->GetSkeletonData())
        return;
    mHeroAnimation->Show(*hero);
    mHeroAnimation->SetSkin(FIRST_SKIN);
    mHeroAnimation->Play(GameplayConfig::EasyRandom(2) == 0 ? "victory_1" : "victory_2", true);
    mFxHeroUnlocked->SetActive(true);
}

void DailyRewardPanel::RevealHoard() {
    mTxtRewardName->text = "You Received:";
    mChestRewardHub->SetActive(true);
    // Comes before the loop so that cells used for an earlier hoard can be obtained again.
    ComponentExtension::Free(mChestRewardViewGroup);
    for (const RewardInfo& each : GameData::Instance()->SlotMachineGroup().acquireChestReward()) {
        RewardViewer& view = ComponentExtension::Obtain(mChestRewardViewGroup, *mChestRewardHub);
        view.InitShort(each);
        view.SetActive(true);
        view.Owner().SetScale(FIRST_VIEW_SCALE);
        Tweens::Scale(view.Owner(), 1.0f, LANDING_SECONDS).SetEase(Ease::OutBounce).RealTime();
    }
}

void DailyRewardPanel::OnOpenGear() {
    mBoosterAnimation->SetActive(true);
    mFxPopupdOpen->SetActive(true);
    mBoosterAnimation->Play(RewardReveal::OPEN);
}

void DailyRewardPanel::OnBoxOpened() {
    mBoosterAnimation->SetActive(false);
    mFxPopupdOpen->SetActive(false);
    mBoosterReveal->Show(reward);
    // Set after Show, so that these texts are the last ones written.
    mBoosterReveal->mTxtRewardName->text = reward.GetName();
    mBoosterReveal->mTxtRewardQuantity->text = "x" + std::to_string(reward.Value());
}

} // namespace Pellbolt::UI
