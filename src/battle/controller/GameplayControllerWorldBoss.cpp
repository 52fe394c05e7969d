/*
 * Switches between the floors and the world boss. PlayWorldBoss and PlayNormal clear the field at
 * once and start a routine, which plays the change of scenery first and sets up the new mode after
 * it. mChangingMode is up until the scenery has changed, and PlayNormal does nothing meanwhile.
 * During the fight, SpawnHeroInOrderForWorldBoss hands unequipped heroes to the buttons until the
 * reserve is empty.
 */
#include "battle/GameplayConfig.h"
#include "battle/chicken/BoxChicken.h"
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroControl.h"
#include "battle/scenery/Background.h"
#include "engine/scene/Object.h"
#include "game/state/GameState.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr int WORLD_BOSS_ID = 1;
constexpr Vec3 WORLD_BOSS_OFFSET{0, 0, 60};
constexpr float SECONDS_BEFORE_ZOOM = 1;
constexpr float ENTRY_DARK_SECONDS = 1.5f;
constexpr float RETURN_DARK_SECONDS = 1;

// Best rank first. The swaps also decide the order within a rank, so this is no stable sort.
std::vector<HeroData*> HeroesInReserve() {
    std::vector<HeroData*> reserve = GameData::Instance()->HeroesGroup().GetListHeroesOwned();
    std::erase_if(reserve, [](const HeroData* hero) { return hero->IsEquiped(); });
    // Two heroes A and B of rank 2 ahead of C of rank 3 come out as C, B, A: the swap that lifts C
    // drops A behind B.
    for (std::size_t i = 0; i < reserve.size(); ++i)
        for (std::size_t j = i + 1; j < reserve.size(); ++j)
            if (reserve[i]->Rank() < reserve[j]->Rank())
                std::swap(reserve[i], reserve[j]);
    return reserve;
}

} // namespace

void GameplayController::PlayWorldBoss() {
    if (!CanPlayWorldBoss())
        return;
    mChangingMode = true;
    // Otherwise the floor routine would go on and spawn its next wave into the change.
    battleNormalCoroutine.Stop();
    if (mBoss)
        LeaveBoss();
    DismissEnemies();
    DismissHeroes();
    StartRoutine(IEPlayWorldBoss());
}

void GameplayController::PlayNormal() {
    if (!inWorldBoss || mChangingMode)
        return;
    mChangingMode = true;
    DismissHeroes();
    StartRoutine(IEPlayNormal());
}

void GameplayController::DismissHeroes() {
    // A copy, so heroes may leave mHeroes as the loop runs. The last to join goes first.
    for (HeroControl* hero : std::vector(mHeroes.rbegin(), mHeroes.rend()))
        hero->Leave();
}

Routine GameplayController::IEChangeScenery(float darkSeconds) {
    Hud().OnLoadingWorldBoss();
    TurnOffLightTutorial();
    co_await Seconds(SECONDS_BEFORE_ZOOM);
    ZoomOutCamera(GameplayConfig::CAMERA_ZOOM_SECONDS);
    co_await Seconds(darkSeconds);
    TurnOnLightTutorial();
    mChangingMode = false;
}

Routine GameplayController::IEPlayWorldBoss() {
    co_await IEChangeScenery(ENTRY_DARK_SECONDS);
    inWorldBoss = true;
    mBackground->ShowEliteBossBG();
    LoadBooster();
    listHeroInOrderForWorldBoss = HeroesInReserve();

    const EnemyDefinition& definition = *EnemiesGroup().GetWorldBoss(WORLD_BOSS_ID);
    // Cleared before Enlist adds to it, so the total is the world boss's health alone.
    mMaxHpWave.Clear();
    mWorldBoss = &Enlist(mWorldBossControlsPool, definition, mPosBossSpawns->Position() + WORLD_BOSS_OFFSET, false);
    StartCountdown(definition);
    Hud().OnInfoWorldBoss();
    Hud().WarningWorldBoss();
    if (mBoxChicken)
        mBoxChicken->Owner().Destroy();
}

Routine GameplayController::IEPlayNormal() {
    co_await IEChangeScenery(RETURN_DARK_SECONDS);
    inWorldBoss = false;
    mBackground->NextLevel();
    StartFloorLoop();
    Hud().OffInfoWorldBoss();
}

void GameplayController::SpawnHeroInOrderForWorldBoss(HeroButton& heroButton) {
    if (!listHeroInOrderForWorldBoss.empty()) {
        HeroData& next = *listHeroInOrderForWorldBoss.front();
        // Off the reserve before AddHero, so the same hero is not handed out twice.
        std::erase(listHeroInOrderForWorldBoss, &next);
        heroButton.AddHero(next);
    } else if (mHeroes.empty()) {
        // An empty reserve is not enough; the boss leaves when the field is empty as well.
        LeaveBoss();
    }
}
