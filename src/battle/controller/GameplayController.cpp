/*
 * Keeps one battle alive across scene loads and ties it to the HUD of the moment. OnCreated claims
 * the shared handle and moves the battle to the persistent root. Each Init takes a HUD, clears the
 * field and starts the floor loop anew. What runs every step or frame asks KeepsHud before it
 * touches the HUD, since Hud() follows a pointer that is null when there is none.
 */
#include "battle/controller/GameplayController.h"

#include "battle/chicken/BoxChicken.h"
#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/ports/BattleAdapter.h"
#include "battle/scenery/Background.h"
#include "core/hub/LmGame.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "game/state/GameData.h"
#include "game/state/constants/Constants.h"
#include "game/state/events/GameEvents.h"
#include "game/state/floors/EnemiesGroup.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;
using namespace Pellbolt;
using Lumafen::LmGame;
using Utilities::ComponentExtension::Free;

namespace {

constexpr float SECONDS_TO_FIRST_CHICKEN = 10;
// As far left as a chicken flies before it counts as out of sight, so it enters from beyond the
// edge.
constexpr Vec3 CHICKEN_START{-7, 2.4f, 200};

Handle<GameplayController>& TheBattle() {
    return Shared<Handle<GameplayController>>();
}

} // namespace

GameplayController* GameplayController::Instance() {
    return TheBattle();
}

// Answers 0 without a battle, so callers need no check of their own.
int GameplayController::Floor() {
    return Instance() ? Instance()->mFloor : 0;
}

int GameplayController::Wave() {
    return Instance() ? Instance()->mWave : 0;
}

EnemiesGroup& GameplayController::EnemiesGroup() {
    return GameData::Instance()->EnemiesGroup();
}

void GameplayController::OnCreated() {
    // A later battle leaves before it claims the handle, the main camera or the battle port, so
    // all three stay with the first.
    if (Instance()) {
        SetActive(false);
        Owner().Destroy();
        return;
    }
    TheBattle() = this;
    Owner().SetParent(World::Current().Persistent());
    mCamera->MakeMain();
    BattlePort::Wire<BattleAdapter>();
}

void GameplayController::OnStart() {
    mModelVictory->onEvent.Add(this, &GameplayController::HandleAnimationStateEvent);
    mCountTimeSpawnChicken = SECONDS_TO_FIRST_CHICKEN;
}

void GameplayController::OnDestroyed() {
    LmGame::RemoveListener<ActiveShopItemEvent>(this, &GameplayController::OnActiveShopItemEvent);
    LmGame::RemoveListener<TimeOutShopItemEvent>(this, &GameplayController::OnTimeOutShopItemEvent);
}

// The HUD is set first, as Hud() is used further down. The field is cleared before the floor loop
// starts, because clearing stops this component's routines and would end the loop too. Floor and
// wave are read before the HUD shows them.
void GameplayController::Init(BattleHud& gameplayPanel) {
    mGameplayPanel = &gameplayPanel;
    mHudLife = gameplayPanel.HudLife();
    ReSizeWithScreen();
    ClearField();

    mFloor = EnemiesGroup().Floor();
    mWave = EnemiesGroup().Wave();
    Hud().UpdateInfoFloor(mFloor, mWave, EnemiesGroup().CurrentWavesCount());
    mBackground->Init();
    LmGame::AddListener<ActiveShopItemEvent>(this, &GameplayController::OnActiveShopItemEvent);
    LmGame::AddListener<TimeOutShopItemEvent>(this, &GameplayController::OnTimeOutShopItemEvent);
    StartFloorLoop();
    Hud().CheckDailyRewardPopup();
}

// Whatever an earlier battle was in the middle of ends here.
void GameplayController::ClearField() {
    // Routines and delayed calls stop first, so that none of them acts on fighters that are freed
    // below.
    StopRoutines();
    CancelCalls();
    Free(mHeroControlsPool);
    for (const EnemyPools* pools :
         {&mEnemyControlsPool, &mEliteBossControlsPool, &mScaleBossControlsPool, &mWorldBossControlsPool})
        for (const EnemyControlsPool& pool : *pools)
            Free(pool.list);
    for (const auto* pool : {&mCashEffectsPool, &mMiniCashEffectsPool, &mGoldEffectsPool, &mBoosterEffectsPool})
        Free(*pool);
    // These lists point at members of the pools just freed, so they must not outlast this step.
    mHeroes.clear();
    mEnemies.clear();
    if (mBoxChicken) {
        // Destroyed directly and not through its Hide, so a chicken cut short here does not unlock
        // the first chicken.
        mBoxChicken->SetActive(false);
        mBoxChicken->Owner().Destroy();
    }

    HideVictory();
    mBoss = mWorldBoss = nullptr;
    mBossDefinition = nullptr;
    mCurrentBaseBoss = WAVES_OWN_BOSS;
    mBossDied = true;
    inWorldBoss = mChangingMode = mPlayingNextLevel = mInTimeFalality = false;
    mShadownByFatality = mShadownByTutorial = false;
    HideEffectBoostDmg();
}

// A scene load takes the HUD away. The field then lies empty until the next HUD calls Init.
bool GameplayController::KeepsHud() {
    // A pointer that is still set while the HUD's life is over means that the HUD has just gone.
    // Setting it to null makes this cleanup happen once for each lost HUD.
    if (mGameplayPanel && !HasHud()) {
        ClearField();
        mGameplayPanel = nullptr;
    }
    return HasHud();
}

void GameplayController::OnFixedStep() {
    if (!KeepsHud())
        return;
    CountDownBoss();
    Hud().UpdateHpWave(GetPercentHpWave());
}

void GameplayController::OnUpdate() {
    // Counts on even while no chicken may come, and can go far below zero. After 60 seconds on
    // floor 1 it stands at -50, so the first chicken comes as soon as floor 2 begins.
    mCountTimeSpawnChicken -= Time::Delta();
    if (!KeepsHud())
        return;
    if (mCountTimeSpawnChicken <= 0 && !mPlayingNextLevel && mFloor > 1 && !inWorldBoss) {
        // Set afresh, not added to, so time overdue does not bring several chickens in a row.
        mCountTimeSpawnChicken = Constants::TIME_SPAWN_CHICKEN;
        SpawnChicken();
    }
    // The exchange raises the flag as it tests it, so the banner is hidden in the first frame that
    // has a HUD and not in each one.
    if (!std::exchange(mBannerShowSuccessed, true))
        Hud().HideBannerView();
}

void GameplayController::SpawnChicken() {
    mBoxChicken = &Owner().Spawn("Chicken", &BoxChicken::Build);
    mBoxChicken->SetPosition(CHICKEN_START);
}

// Needs a HUD, since the result is passed straight on to it.
bool GameplayController::onUserRankFetched(int rank, int beatPercentage, int milestone) {
    mUserGlobalRank = rank;
    mUserGlobalBeatPercentage = beatPercentage;
    mUserGlobalMilestone = milestone;
    Hud().UpdateTopUser(rank, beatPercentage);
    return true;
}
