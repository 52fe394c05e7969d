/*
 * Sets which HUD buttons show and what their badges and texts say, from the player's floor and the
 * state of castle, shop, slot machine and daily reward. The Check methods are one-off passes over
 * that state, while two routines keep the timed texts fresh. CountTimeReward loops without end,
 * but CountWheel finishes once a spin is free and has to be started again through ShowCountWheel.
 */
#include "battle/controller/GameplayController.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "screens/common/CastleBadge.h"
#include "screens/common/HudTab.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {

namespace {

constexpr int FLOOR_OF_DAILY_REWARD = 12;
constexpr int FLOOR_OF_WORLD_BOSS_BUTTON = 16;
constexpr int FLOOR_OF_WORLD_BOSS_FIGHT = 26;
constexpr float MINE_REFRESH_SECONDS = 0.25f;

GameData& Game() {
    return *GameData::Instance();
}

bool IsDailyRewardDue() {
    // Below floor 12 the reward group is not asked at all.
    return ::GameplayController::Floor() >= FLOOR_OF_DAILY_REWARD && !Game().DailyRewardGroup().ClaimedDaily();
}

// Without starting over if it plays already.
void KeepPlaying(Skeleton& figure, std::string_view animation) {
    if (figure.AnimationName() != animation)
        figure.Play(animation, true);
}

} // namespace

void GameplayPanel::CheckTab() {
    const EnemiesGroup& progress = Game().EnemiesGroup();
    const int floor = progress.Floor();
    for (HudTab* tab : {mBtnHero, mBtnCastle, mBtnShop})
        tab->OpenFor(floor);
    // Has to follow the loop above, because CheckCastle asks the castle tab whether it is open.
    CheckCastle();
    mBtnWorldBoss->SetActive(floor >= FLOOR_OF_WORLD_BOSS_BUTTON && !progress.IsWinWorldBoss());
    mTxtEliteBoss->text = floor >= FLOOR_OF_WORLD_BOSS_FIGHT ? "FIGHT NOW!" : "UNLOCK AT LEVEL 25";
}

void GameplayPanel::CheckCastle() {
    CastleGroup& castle = Game().CastleGroup();
    const bool open = mBtnCastle->IsOpen();
    RefreshCastleBadge(*mBtnCastleNoti, *mBtnCastle);

    // A castle without a mine floor yields null here, which counts as not mining.
    const bool mining = open && castle.GetMineFloor() && castle.GetMineFloor()->IsActive();
    mBtnTimeReward->SetActive(mining);
    if (mining)
        castle.StartFirstTimeMine();
    // Read after StartFirstTimeMine, so that the texts show the castle as that call leaves it.
    RefreshMine();
}

void GameplayPanel::ShowCountTimeReward() {
    StartRoutine(CountTimeReward());
}

Routine GameplayPanel::CountTimeReward() {
    while (true) {
        RefreshMine();
        co_await Seconds(MINE_REFRESH_SECONDS);
    }
}

void GameplayPanel::RefreshMine() {
    const CastleGroup& castle = Game().CastleGroup();
    const bool claimable = castle.CanClaimMine();
    // The exchange stores the new state and compares the old one, so the animation starts over on
    // a change and not at each refresh, four times a second.
    if (std::exchange(lastCanClaimMine, claimable) != claimable)
        mModelTimeReward->Play(claimable ? "active_1" : "idle_1", true);
    mObjNotifiTimeReward->SetActive(claimable);
    mTxtTimeReward->text = claimable ? "CLAIM NOW!" : castle.GetTimeRemain();
}

void GameplayPanel::CheckNotifiShop() {
    // An item keeps the badge lit while its watch count is below its price: with a price of 3,
    // counts 0 to 2 light it and 3 does not.
    mObjNotifiShop->SetActive(
        std::ranges::any_of(Game().ShopNewGroup().GetListItemShopHasFree(), [](const InfoItemShopData* item) {
            return item->baseData().price > static_cast<float>(item->CountWatch());
        }));
}

void GameplayPanel::CheckLuckButtons() {
    const bool unlocked = SlotMachineGroup::IsUnlocked();
    // Must be read before SetActive below, or the button would already count as active and the
    // countdown would not start.
    const bool appears = unlocked && !mBtnSlot->IsActive();
    mBtnSlot->SetActive(unlocked);
    mBtnSlotMachine->SetActive(unlocked);
    if (appears)
        ShowCountWheel(1);
}

void GameplayPanel::ShowCountWheel(int wait) {
    // Ends the earlier countdown first, so that two of them never write the same label.
    spinCoroutine.Stop();
    spinCoroutine = StartRoutine(CountWheel(wait));
}

Routine GameplayPanel::CountWheel(int wait) {
    if (wait > 0)
        co_await Seconds(wait);
    const WheelData& wheel = Game().WheelData();
    while (!wheel.FreeSpin()) {
        KeepPlaying(*mSlotIconAnimation, "idle_1");
        mFreeSlotNotification->SetActive(false);
        mTxtSlotCooldown->text = wheel.GetTimeFree();
        co_await Seconds(1);
    }
    KeepPlaying(*mSlotIconAnimation, "active_1");
    mFreeSlotNotification->SetActive(true);
    mTxtSlotCooldown->text = "FREE SPIN!";
}

void GameplayPanel::CheckDailyRewardPopup() {
    mBtnDailyReward->SetActive(IsDailyRewardDue());
}

void GameplayPanel::CheckOpenPopupDailyReward() {
    CheckDailyRewardPopup();
    // The flag is set only when the reward is due, so a call that comes too early does not use up
    // the single automatic opening.
    if (IsDailyRewardDue() && !std::exchange(isChecked, true))
        MainPanel::instance()->ShowDailyRewardPanel();
}

} // namespace Pellbolt::UI
