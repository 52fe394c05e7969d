/*
 * Runs the normal battle as one endless routine. Play draws a wave, IEWave puts it on the field
 * and waits until mEnemies is empty, fake waves fill in while mBossDied is false, and the last
 * wave leads to IEVictory and the next floor. Enlist adds a pooled enemy to mEnemies and its
 * health to mMaxHpWave; RemoveEnemy takes it off the list again, which is what lets a wave end.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/controller/RescueHero.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/ports/BattleScreens.h"
#include "core/math/MathUtils.h"
#include "game/state/GameState.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;
using namespace Pellbolt;
using Lumafen::BigNumberAlpha;

namespace {

constexpr float BOSS_WARNING_SECONDS = 1;
constexpr float SECONDS_BETWEEN_WAVES = 0.3f;
constexpr int FATALITY_TUTORIAL_FLOOR = 1;
constexpr int FATALITY_TUTORIAL_WAVE = 2;

// Floors 3, 13, 23 and so on.
bool HasChests(int floor) {
    return floor % 10 == 3;
}

// There is no place on the field for more enemies than rows.
int SizeOf(const WaveDefinition& wave) {
    return std::min(static_cast<int>(wave.arrIdEnemy.size()), GameplayController::SLOT_COUNT);
}

} // namespace

void GameplayController::StartFloorLoop() {
    // Two loops at once would both spawn into mEnemies.
    battleNormalCoroutine.Stop();
    battleNormalCoroutine = StartRoutine(Play());
}

Routine GameplayController::Play() {
    co_await NextFrame();
    co_await NextFrame();
    for (;;) {
        LoadBooster();
        // NextWave runs after the last wave too, before the condition is read, so OpenNewWave has
        // been called by the time IEVictory starts.
        for (bool finalWave = false; !finalWave; NextWave()) {
            if (mFloor == FATALITY_TUTORIAL_FLOOR && mWave == FATALITY_TUTORIAL_WAVE && !mHeroes.empty())
                mHeroes.front()->ShowTutFatality();

            // Drawing the wave also counts this floor's waves.
            mBaseWave = EnemiesGroup().GetBaseWave().value_or(WaveDefinition{});
            finalWave = mWave >= EnemiesGroup().CurrentWavesCount();
            if (finalWave) {
                PreUnlockRewardHero();
                // Set anew on each last wave. A null here clears the hero of an earlier floor,
                // whom ShowFloorResult would otherwise offer again.
                preUnit = OfferRescueHero(GameData::Instance()->HeroesGroup(), mFloor);
            }
            co_await IEWave();
            while (!mBossDied)
                co_await IEFakeWave();
        }
        co_await IEVictory();
    }
}

Routine GameplayController::IEWave() {
    Hud().UpdateInfoFloor(mFloor, mWave, EnemiesGroup().CurrentWavesCount());
    // Reads and clears in one step, so one victory brings one check.
    if (std::exchange(mCanCheckToShowPopup, false))
        BattleScreens::Instance().CheckToShowPopup(mFloor);

    mMaxHpWave.Clear();
    if (mBaseWave.bossType != 0) {
        SwitchPostiopmEnemySpawns();
        Hud().WarningBoss(mFloor);
        co_await Seconds(BOSS_WARNING_SECONDS);
        AddBoss();
    } else {
        // With five enemies the upper bound is 5 / 2 = 2; with one it would be 0, and max lifts it
        // to 1. The first enemies by index become the chests, and just on floors that have them.
        const int chests = Lumafen::MathUtils::random(1, std::max(SizeOf(mBaseWave) / 2, 1));
        SwitchPostiopmEnemySpawns(mBaseWave);
        for (int index = 0; index < SizeOf(mBaseWave); ++index)
            AddEnemy(index, HasChests(mFloor) && index < chests);
    }
    co_await IEFieldCleared();

    if (GameData::Instance()->TutorialsGroup().IsInTap314() && GameplayConfig::isPlayingTutorial())
        Hud().HideTutorialTap314();
}

// Passes the time while the boss is away.
Routine GameplayController::IEFakeWave() {
    // Without a fake wave no enemy is added, yet IEFieldCleared still takes its 0.3 seconds, so
    // the loop in Play does not spin.
    const WaveDefinition wave = EnemiesGroup().GetFakeWave().value_or(WaveDefinition{});
    mMaxHpWave.Clear();
    SwitchPostiopmEnemySpawns(wave);
    for (int index = 0; index < SizeOf(wave); ++index)
        AddEnemyFake(index, wave);
    co_await IEFieldCleared();
}

// It looks twice, since the boss may be called back during the breather.
Routine GameplayController::IEFieldCleared() {
    const auto isClear = [this] { return mEnemies.empty(); };
    co_await Until(isClear);
    co_await Seconds(SECONDS_BETWEEN_WAVES);
    co_await Until(isClear);
}

void GameplayController::NextWave() {
    EnemiesGroup().OpenNewWave(mWave);
}

void GameplayController::AddEnemy(int index, bool isChest) {
    AddEnemyAt(index, mBaseWave.arrIdEnemy.at(index), isChest);
}

void GameplayController::AddEnemyFake(int index, const WaveDefinition& baseWaveFake) {
    AddEnemyAt(index, baseWaveFake.arrIdEnemy.at(index), false);
}

void GameplayController::AddEnemyAt(int index, int id, bool isChest) {
    const Vec3 position = mPosEnemyRandomSpawns.at(index) + mOffPosEnemySpawn;
    Enlist(mEnemyControlsPool, *EnemiesGroup().GetBaseEnemy(id), position, isChest);
}

EnemyControl& GameplayController::Enlist(EnemyPools& pools, const EnemyDefinition& definition, Vec3 position,
                                         bool isChest) {
    // Ids start at 1, as AddEnemyPools filled the pools.
    EnemyControl& enemy = Utilities::ComponentExtension::Obtain(pools.at(definition.id - 1).list, *mTransformPool);
    // A new member of the pool comes active, and would miss what an enemy does on being shown in its place.
    enemy.SetActive(false);
    enemy.SetPosition(position);
    enemy.Init(definition, isChest);
    enemy.SetActive(true);
    mMaxHpWave.Add(enemy.MaxHp());
    mEnemies.push_back(&enemy);
    return enemy;
}

void GameplayController::RemoveEnemy(EnemyControl& enemy) {
    std::erase(mEnemies, &enemy);
}

float GameplayController::GetPercentHpWave() const {
    if (mEnemies.empty() || !mMaxHpWave.HasValue())
        return 0;
    BigNumberAlpha hp;
    // Enemies taken off the list are gone from this sum but not from the total: of two with 100
    // each, one removed and one at 50, the result is 50 / 200 = 0.25.
    for (const EnemyControl* enemy : mEnemies)
        hp.Add(enemy->Hp());
    return (hp / mMaxHpWave).ToFloat();
}
