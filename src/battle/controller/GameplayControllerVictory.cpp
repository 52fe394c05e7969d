/*
 * Plays the celebration between two floors. IEVictory starts the victory animation and then waits
 * for its end, while HandleAnimationStateEvent answers the named events: slow motion on and off,
 * the reward, the end. The reward event freezes the animation and opens one result popup;
 * ResumeVictoryAnim must follow, since a frozen animation does not finish and the routine would
 * wait on. mPlayingNextLevel is true from the start of the routine to its end.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroControl.h"
#include "battle/ports/BattleScreens.h"
#include "battle/scenery/Background.h"
#include "core/debug/Debug.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/GameState.h"
#include "game/state/constants/Constants.h"
#include "game/state/constants/TrackingConstants.h"
#include "services/Config.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr std::string_view EVENT_SLOW_MOTION_ALL_START = "slowmotion_all_start";
constexpr std::string_view EVENT_SLOW_MOTION_ALL_END = "slowmotion_all_end";
constexpr std::string_view EVENT_VICTORY_REWARD = "victory_reward";
constexpr std::string_view EVENT_VICTORY_END = "victory_end";

constexpr float SECONDS_BEFORE_VICTORY = 0.67f;
constexpr float PRE_UNLOCK_DELAY = 1;
constexpr int LAST_FLOOR_WITH_OWN_EVENT = 100;
constexpr int FLOOR_OF_FIRST_DAILY_CHECK = 11;

// Floor 100 logs both events, floor 101 just the general one.
void ReportFloorCompleted(int floor) {
    Config::LogEvent(TrackingConstants::LEVEL_COMPLETED, TrackingConstants::PARAM_LEVEL, std::to_string(floor));
    if (floor <= LAST_FLOOR_WITH_OWN_EVENT)
        Config::LogEvent(fmt::format(TrackingConstants::LEVEL_COMPLETED_, floor));
}

// A popup may have opened in this very frame, and its pause must stand.
void SetScaleUnlessPaused(float scale) {
    if (Time::Scale() != GameplayConfig::SLOWMOTION_POPUP_RATIO)
        Time::SetScale(scale);
}

} // namespace

Routine GameplayController::IEVictory() {
    mPlayingNextLevel = true;
    if (!GameplayConfig::isPlayingTutorial())
        Hud().HideTutorial();
    co_await Seconds(SECONDS_BEFORE_VICTORY);
    ShowVictory();
    co_await Seconds(Constants::VICTORY_REWARD_TIME);
    // Game time may pass between two result popups, while the next floor has yet to be opened.
    co_await Until([this] { return mModelVictory->Current()->IsFinished(); });
    HideVictory();
    // RetrieveHero may have left its effect showing.
    HideRevive();
    mPlayingNextLevel = false;
}

void GameplayController::ShowVictory() {
    // A copy, in case Victory() changes mHeroes during the loop.
    for (HeroControl* hero : std::vector(mHeroes))
        hero->Victory();
    mModelVictory->SetActive(true);
    // The reward event sets the scale to 0, so each run starts by setting it afresh.
    mModelVictory->timeScale = 1;
    mModelVictory->Play("victory");
    Hud().ShowVictory();
    EndShakeCamera();
    SoundManager::Instance().PlaySFX(IDs::SOUND_UI_VICTORY, true);
}

void GameplayController::HideVictory() {
    mModelVictory->SetActive(false);
}

void GameplayController::HandleAnimationStateEvent(const std::string& event) {
    if (event == EVENT_SLOW_MOTION_ALL_START) {
        SetScaleUnlessPaused(GameplayConfig::SLOWMOTION_VICTORY_RATIO);
        Lumafen::Debug::Log(fmt::format(
            "GameplayController::HandleAnimationStateEvent() mEventDataSlowMotionAllStart mFloor = {}", mFloor));
    } else if (event == EVENT_SLOW_MOTION_ALL_END) {
        SetScaleUnlessPaused(1);
    } else if (event == EVENT_VICTORY_REWARD) {
        // Frozen before the popup opens; the rest of the animation waits for ResumeVictoryAnim.
        mModelVictory->timeScale = 0;
        ReportFloorCompleted(mFloor);
        ShowFloorResult();
    } else if (event == EVENT_VICTORY_END) {
        Hud().HideVictory();
        // IEWave picks this up at the start of the next wave and clears it.
        mCanCheckToShowPopup = true;
        // Floor 11 checks whatever is on top; from floor 12 on the HUD has to be the top screen;
        // below 11 nothing is checked.
        if (mFloor == FLOOR_OF_FIRST_DAILY_CHECK ||
            (mFloor > FLOOR_OF_FIRST_DAILY_CHECK && BattleScreens::Instance().IsHudOnTop()))
            Hud().CheckOpenPopupDailyReward();
    }
}

void GameplayController::ShowFloorResult() {
    BattleScreens& screens = BattleScreens::Instance();
    // The first match wins: a reward of the floor, then the hero who joined for the last wave,
    // then a plain victory or, on a multiple of FLOORS_PER_BOSS, the chest. Only the first reward
    // goes to the popup, however many there are.
    if (const std::vector<RewardInfo> rewards = EnemiesGroup().GetFloorRewards(); !rewards.empty()) {
        if (rewards.front().Type() == IDs::REWARD_TYPE_UNLOCK_HERO)
            screens.ShowRescuePopup(rewards.front());
        else
            screens.ShowRewardsPopup(rewards.front(), fmt::format("Floor {} Completed", mFloor), false);
    } else if (preUnit) {
        screens.ShowRescuePopup({IDs::REWARD_TYPE_UNLOCK_HERO, preUnit->baseData().id, 1});
    } else if (mFloor % EnemiesGroup::FLOORS_PER_BOSS != 0) {
        screens.ShowVictoryPopup();
    } else {
        screens.ShowMysteryPopup(EnemiesGroup().OpenChest());
    }
}

void GameplayController::ResumeVictoryAnim() {
    EnemiesGroup().OpenNewFloor(mFloor, mWave);
    mBackground->NextLevel();
    mModelVictory->timeScale = 1;
}

void GameplayController::SetPreUnlockHero() {
    CallLater(PRE_UNLOCK_DELAY, [this] { PreUnlockRewardHero(); });
}

// The hero that this floor gives away fights along already, if the team has room.
void GameplayController::PreUnlockRewardHero() {
    HeroesGroup& heroes = GameData::Instance()->HeroesGroup();
    const std::vector<RewardInfo> rewards = EnemiesGroup().GetFloorRewards();
    // Looks at the first reward only, as ShowFloorResult does, and gives up once SLOT_COUNT heroes
    // are unlocked.
    if (rewards.empty() || rewards.front().Type() != IDs::REWARD_TYPE_UNLOCK_HERO ||
        heroes.HeroUnlockCount() >= SLOT_COUNT)
        return;
    if (HeroData* hero = heroes.GetHeroData(rewards.front().Id()))
        hero->SetPreUnlockOn();
}
