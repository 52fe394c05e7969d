/*
 * Runs a boss fight from the boss's entry to its death or departure. AddBoss picks the definition,
 * brings the boss in and starts the countdown, which CountDownBoss lowers step by step until
 * LeaveBoss ends the fight at zero. BossDie ends it the other way. Both clear the boss pointers
 * they deal with, which also stops the countdown. World bosses share the clock but end with a
 * delayed popup.
 */
#include "battle/controller/GameplayController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/ports/BattleScreens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/state/GameState.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr float WORLD_BOSS_EXIT_SECONDS = 2.467f;
constexpr float WORLD_BOSS_DEATH_SECONDS = 5;

bool IsAlive(const EnemyControl* enemy) {
    return enemy && enemy->IsAlive();
}

} // namespace

void GameplayController::AddBoss() {
    if (GameData::Instance()->TutorialsGroup().IsInAddHero())
        StartAddHeroTutorial();

    // A boss that leaves is remembered, so that calling it back brings the same one.
    const int id = mCurrentBaseBoss == WAVES_OWN_BOSS ? mBaseWave.idBoss : mCurrentBaseBoss;
    mBossDefinition = EnemiesGroup().GetBaseBoss(mBaseWave.bossType, id);
    if (!mBossDefinition)
        return;
    // Kept when the boss leaves and reset by BossDie, so only a defeat lets the next call go back
    // to the wave's own boss.
    mCurrentBaseBoss = mBossDefinition->id;

    mMaxHpWave.Clear();
    EnemyPools& pools = mBossDefinition->type == IDs::BOSS_ELITE ? mEliteBossControlsPool : mScaleBossControlsPool;
    mBoss = &Enlist(pools, *mBossDefinition, mPosBossSpawns->Position(), false);
    StartCountdown(*mBossDefinition);
    Hud().OnInfoBoss(mFloor);
}

void GameplayController::StartCountdown(const EnemyDefinition& boss) {
    mBossDied = false;
    mTimeBoss = mTimeBossMax = BossTimeLimit(&boss);
    Hud().UpdateInfoBoss(mTimeBoss);
}

float GameplayController::BossTimeLimit(const EnemyDefinition* boss) const {
    if (!boss)
        return 0;
    int bonusPercent = 0;
    for (const HeroControl* hero : mHeroes)
        bonusPercent += hero->TimeBossBonus();
    // The heroes' bonuses are percentages that add up before the booster multiplies the result. A
    // limit of 30 with bonuses of 10 and 20 gives 39, and a booster ratio of 2 makes that 78.
    const auto limit = static_cast<float>(boss->limitTime);
    return BoostBossTimeRatio() * (limit * static_cast<float>(bonusPercent) / 100 + limit);
}

void GameplayController::CountDownBoss() {
    if (!IsAlive(mBoss) && !IsAlive(mWorldBoss))
        return;
    // Before this tutorial step the clock stands still, so the player cannot run out of time.
    if (GameData::Instance()->TutorialsGroup().TutIndex() < TutorialsGroup::UPGRADE) {
        Hud().UpdateInfoBoss(mTimeBoss);
        return;
    }
    mTimeBoss = std::max(mTimeBoss - Time::FIXED_STEP, 0.0f);
    Hud().UpdateInfoBoss(mTimeBoss / mTimeBossMax);
    if (mTimeBoss <= 0)
        LeaveBoss();
}

void GameplayController::CallBoss() {
    if (mBoss || inWorldBoss || mChangingMode)
        return;
    // The order matters: dismissed first, the enemies cannot include the boss that AddBoss is
    // about to bring in.
    DismissEnemies();
    AddBoss();
}

void GameplayController::DismissEnemies() {
    // Walks a reversed copy, so the loop stays valid even if a leaving enemy is taken off
    // mEnemies.
    for (EnemyControl* enemy : std::vector(mEnemies.rbegin(), mEnemies.rend()))
        enemy->Leave();
}

void GameplayController::LeaveBoss() {
    if (!inWorldBoss) {
        // The pointer is emptied before Leave runs, so a second call finds no boss and does not
        // send it off twice.
        if (EnemyControl* boss = std::exchange(mBoss, nullptr))
            boss->Leave();
        mBossDefinition = nullptr;
        Hud().OffInfoBoss(mBossDied);
    } else if (EnemyControl* worldBoss = std::exchange(mWorldBoss, nullptr)) {
        // Without a world boss the fight has been decided already, and its popup is on the way.
        worldBoss->Leave();
        mBossDied = true;
        Hud().OffInfoBoss(true);
        CallLater(WORLD_BOSS_EXIT_SECONDS, [] { BattleScreens::Instance().ShowLoseWorldBossPopup(); });
    }
}

void GameplayController::BossDie(bool /*isFatality*/) {
    mBoss = mWorldBoss = nullptr;
    mBossDied = true;
    // With no definition BossTimeLimit returns 0, so boosters that change after the fight no
    // longer move the countdown.
    mBossDefinition = nullptr;
    Hud().OffInfoBoss(true);
    if (inWorldBoss)
        CallLater(WORLD_BOSS_DEATH_SECONDS, [] { BattleScreens::Instance().ShowVictoryWorldBossPopup(); });
    else
        mCurrentBaseBoss = WAVES_OWN_BOSS;
}
