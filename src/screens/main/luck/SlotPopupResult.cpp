/*
 * Plays out the end of a slot spin, from the knife's hit to the press of the continue button.
 * Events of the knife animation start the hit effect and then either refresh the popup, after a
 * lock, or fade in the reward screen. Rewards are fetched from the machine through two claims that
 * can be taken once, so the show and the player's leaving may both ask for them. What was shown
 * decides mContinueType, which the button handler reads later. A chest adds a round of its own,
 * since its animation has to end before its contents are laid out.
 */
#include "battle/controller/GameplayController.h"
#include "battle/scenery/ZCameraShake.h"
#include "engine/math/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "screens/common/Celebration.h"
#include "screens/common/RewardReveal.h"
#include "screens/common/RewardWidgets.h"
#include "screens/main/luck/SlotPopup.h"
#include "screens/main/luck/SpinWheel.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr auto KNIFE_HITS = "event_1";
constexpr auto KNIFE_RESTS = "event_2";
// The same name as KNIFE_HITS, but raised by the chest's animation; each handler compares only
// with its own constants.
constexpr auto LID_OPENS = "event_1";
constexpr auto OPEN = "open";
constexpr float HIT_SECONDS = 0.5f;
constexpr float HIT_PIXELS = 10;
constexpr float FADE_SECONDS = 1;
constexpr float CONTINUE_DELAY = 0.5f;
constexpr float ITEM_SCALE = 1.5f;

// Alpha goes to 0 first, so a backdrop left opaque by an earlier showing starts clear again. The
// tween is returned so that the caller can chain what follows the fade.
Tween FadeIn(Image& backdrop) {
    backdrop.SetActive(true);
    backdrop.color.a = 0;
    return Tweens::Fade(backdrop, 1, FADE_SECONDS).RealTime();
}

} // namespace

void SlotPopup::KnifeAnimation_Event(const std::string& event) {
    if (event == KNIFE_HITS) {
        ShowHit();
    } else if (event == KNIFE_RESTS && mOutcome == Outcome::Lock) {
        // Opening a lock pays nothing, so the claim is dropped; otherwise CollectReward could
        // still fetch a reward when the player leaves.
        mRewardOwed.Withdraw();
        hideUnreateObjects();
        updateUI();
    } else if (event == KNIFE_RESTS) {
        mRewardHub->SetActive(true);
        mRewardIconBackground->SetActive(false);
        FadeIn(*mRewardBackground).OnComplete([this] { ShowResult(); });
    }
}

// Game over is tested first, so the machine is asked about the lock only for other outcomes. The
// camera shakes in every case.
void SlotPopup::ShowHit() {
    if (mOutcome == Outcome::GameOver) {
        mFxSlotGameOver->SetActive(true);
        GameplayController::Instance()->ShowBloodInCamera(true);
    } else if (Machine().isLockSlot(mCurrentTargetSlotIdx)) {
        updateNpcSkin();
        mFxSlotOpenLock->SetActive(true);
    } else {
        mFxSlotReward->SetActive(true);
    }
    mZCameraShake->SetShakeCamera(HIT_SECONDS, HIT_PIXELS);
}

void SlotPopup::ShowResult() {
    // Also ends the wheel's spinning state, without which the next spin would be ignored.
    mSpinWheel->reset();
    CollectReward();
    // No reward means game over. This test has to stay first, because the branches below
    // dereference mReward.
    if (!mReward) {
        mGameOverAnimation->SetActive(true);
        mGameOverAnimation->Play("go_effect_1");
        mContinueType = CONTINUE_BACK;
    } else if (mReward->IsHero()) {
        ShowHero(*mReward);
    } else if (mReward->Type() == IDs::REWARD_TYPE_CHEST) {
        ShowChest(*mReward);
    } else {
        ShowItem(*mReward);
    }
    // Each branch above has set mContinueType by now. A chest gets its button from
    // ChestAnimation_Complete instead, once there is something to see.
    if (mContinueType != CONTINUE_CHEST)
        StartRoutine(IEOfferContinue());
}

Routine SlotPopup::IEOfferContinue() {
    co_await RealSeconds(CONTINUE_DELAY);
    mBtnContinue->SetActive(true);
}

// Both texts are written each time, so a reward without a second line passes an empty one and
// clears the line of the reward before.
void SlotPopup::ShowNames(std::string name, std::string secondLine) {
    mTxtRewardName->SetActive(true);
    mTxtRewardName->text = std::move(name);
    mTxtRewardRarity->text = std::move(secondLine);
}

void SlotPopup::ShowHero(const RewardInfo& reward) {
    // Both the hero and its skeleton data may be null: the name is then blank or the figure left
    // out, but the player can still continue.
    const HeroData* hero = GameData::Instance()->HeroesGroup().GetHeroData(reward.Id());
    ShowNames(hero ? hero->GetName() : "", "Unlocked!");
    mRewardIconBackground->SetActive(true);
    if (const SkeletonData* figure = hero ? hero->GetSkeletonData() : nullptr) {
        mHeroAnimation->SetActive(true);
        mHeroAnimation->SetData(figure);
        mHeroAnimation->Play(Random::Default().Range(0, 2) == 0 ? "victory_1" : "victory_2", true);
        mFxHeroUnlocked->SetActive(true);
    }
    mContinueType = CONTINUE_BACK;
}

void SlotPopup::ShowItem(const RewardInfo& reward) {
    ShowNames(reward.GetName(), "");
    mRewardIconBackground->SetActive(true);
    mRewardIconHub->SetActive(true);
    mRewardViewer->Init(reward);
    // Comes after Init, so that the prize icon has the last word; boosters keep what Init has set
    // up.
    if (reward.Type() != IDs::REWARD_TYPE_BOOSTERS)
        mRewardViewer->mImgIcon->sprite = RewardReveal::PrizeIcon(reward);
    DropIn(*mRewardIconHub, ITEM_SCALE);
    mContinueType = CONTINUE_SLOT;
}

void SlotPopup::ShowChest(const RewardInfo& reward) {
    ShowNames(reward.GetName(), reward.GetDescription());
    mChestAnimation->SetActive(true);
    mChestAnimation->Clear();
    mChestAnimation->Play(OPEN);
    mChestRewardOpenFx->SetActive(true);
    mContinueType = CONTINUE_CHEST;
}

void SlotPopup::ChestAnimation_Event(const std::string& event) {
    if (event == LID_OPENS)
        FadeIn(*mChestRewardBackground);
}

void SlotPopup::ChestAnimation_Complete() {
    if (mChestAnimation->AnimationName() != OPEN)
        return;
    // Does nothing if the player's leaving has collected the chest already; mChestRewards then
    // holds the contents from that time.
    CollectChest();
    Object& views = *mChestRewardViewGroup;
    for (int index = 0; const RewardInfo& reward : mChestRewards) {
        // Uses the views at hand and copies the first one when they run out: with 3 views and 5
        // rewards, indices 3 and 4 get copies. The group therefore needs at least one child.
        Object& view = index < views.ChildCount() ? views.Child(index) : views.Child(0).CopyTo(views);
        view.SetActive(true);
        view.Find<RewardViewer>(true)->InitShort(reward);
        DropIn(view, 1);
        ++index;
    }
    mChestRewardHub->SetActive(true);
    mChestAnimation->SetActive(false);
    mBtnContinue->SetActive(true);
    mContinueType = CONTINUE_BACK;
}

void SlotPopup::BtnContinue_Pressed() {
    Lock(false);
    switch (mContinueType) {
    case CONTINUE_BACK:
        Close();
        break;
    case CONTINUE_CHEST:
        mChestAnimation->Play(OPEN);
        break;
    case CONTINUE_SLOT:
        hideUnreateObjects();
        updateUI();
        break;
    }
}

void SlotPopup::hideUnreateObjects() {
    for (Object* object : {mFxSlotGameOver, mFxSlotOpenLock, mFxSlotReward, mRewardHub, mRewardIconHub, mChestRewardHub,
                           mChestRewardOpenFx, mFxHeroUnlocked})
        object->SetActive(false);
    // The element type is spelled out because pointers to different widget classes give the
    // compiler no common type to deduce.
    for (Component* widget :
         std::initializer_list<Component*>{mTxtRewardName, mBtnContinue, mKnifeAnimation, mChestAnimation,
                                           mHeroAnimation, mGameOverAnimation, mChestRewardBackground})
        widget->SetActive(false);
}

void SlotPopup::CollectReward() {
    if (!mRewardOwed.Take())
        return;
    mReward = Machine().acquireReward();
    // Dropped before the new reward is looked at, so that a chest left unclaimed by an earlier
    // spin cannot be opened on the strength of this one.
    mChestOwed.Withdraw();
    if (mReward && mReward->Type() == IDs::REWARD_TYPE_CHEST)
        mChestOwed.Offer();
}

void SlotPopup::CollectChest() {
    if (mChestOwed.Take())
        mChestRewards = Machine().acquireChestReward();
}

// The spin is about to be saved as spent. If the player comes back, the show goes on with what was granted here.
void SlotPopup::OnPlayerLeaving(const PlayerLeavingEvent& /*event*/) {
    // The order matters: CollectReward makes the claim on a chest that CollectChest then takes
    // within the same event.
    CollectReward();
    CollectChest();
}

} // namespace Pellbolt::UI
