/*
 * Builds the battle's part of the scene tree and leaves the controller holding pointers into it.
 * Build adds the controller, then runs three steps: the stage creates the camera, the spawn points
 * and the "Pool" object, and the cast and the effects are put under that pool. Heroes, enemies,
 * coins and drops are built up front and wait inactive until the battle shows them, while the two
 * boost effects stay active.
 */
#include "battle/SortingOrders.h"
#include "battle/controller/GameplayController.h"
#include "battle/controller/SceneEffects.h"
#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/enemies/EnemyTemplates.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/HeroTemplates.h"
#include "battle/scenery/Background.h"
#include "battle/scenery/ZCameraShake.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "game/state/constants/IDs.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Pellbolt;

namespace {

using Points = std::array<Vec2, GameplayController::SLOT_COUNT>;

// For the narrowest screen. Five lanes, and neighbours stand in different columns.
constexpr float FRONT = 1.15f;
constexpr float BACK = 2.6f;
// Neighbouring lanes are 0.9 apart. Both tables below use each lane once, so no two fighters of a
// side share a height.
constexpr std::array LANES{-0.2f, -1.1f, -2.0f, -2.9f, -3.8f};
// The index is the indexPos that AddHero gets: slot 0 is the front of the middle lane, at (-1.15,
// -2).
constexpr Points HERO_SLOTS{
    {{-FRONT, LANES[2]}, {-BACK, LANES[1]}, {-BACK, LANES[3]}, {-FRONT, LANES[0]}, {-FRONT, LANES[4]}}};
constexpr Points ENEMY_ROWS{
    {{FRONT, LANES[3]}, {FRONT, LANES[1]}, {BACK, LANES[2]}, {BACK, LANES[4]}, {BACK, LANES[0]}}};
// The depth matches that of a hero in the same lane, for whom AddPoints works out -2 * 10 + 600 =
// 580.
constexpr Vec3 BOSS_SPOT{1.9f, LANES[2], 580};
// Five a side only fit with some air between them. A boss has its half to itself, and keeps its size.
constexpr float RANK_AND_FILE_SCALE = 0.86f;
// Where the coins of a floor's reward start.
constexpr Vec3 VICTORY_SPOT{0, 0.5f, 0};

constexpr int ENEMY_TYPES = 15;
constexpr int BOSS_TYPES = 10;
constexpr int WORLD_BOSS_TYPES = 1;
constexpr int COINS_IN_POOL = 20;

// Lower is nearer. An enemy gets the rest of its depth from the wave's offset.
std::array<Object*, GameplayController::SLOT_COUNT> AddPoints(Object& parent, const Points& points, float depth) {
    std::array<Object*, GameplayController::SLOT_COUNT> objects{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        objects[i] = &parent.AddChild(fmt::format("Point{}", i));
        // A lower lane comes out nearer. With a base of 600, lane -0.2 gets 598 and lane -3.8 gets
        // 562; with a base of 100 they get 98 and 62.
        objects[i]->SetOffset(WithZ(points[i], points[i].y * 10 + depth));
    }
    return objects;
}

// A member of a pool, which waits inactive until it is needed.
template <class F>
auto* AddWaiting(Object& parent, std::string name, F build) {
    // The pointer handed back has the component type that build returns, which lets one helper
    // serve heroes, enemies, coins and effects.
    auto& member = parent.Spawn(std::move(name), build);
    member.SetActive(false);
    return &member;
}

// Each starts with one enemy, and grows to as many as a wave has ever needed.
std::vector<EnemyControlsPool> AddEnemyPools(Object& parent, std::string_view name, int type, int count) {
    // Ids start at 1 and the index at 0, so enemy 3 sits in pools[2]. Enlist looks it up the same
    // way.
    std::vector<EnemyControlsPool> pools(count);
    for (int id = 1; id <= count; ++id) {
        const auto build = [type, id](Object& object) -> EnemyControl& {
            object.SetScale(type == IDs::ENEMY ? RANK_AND_FILE_SCALE : 1);
            return BuildEnemy(object, type, id);
        };
        pools[id - 1].list.push_back(AddWaiting(parent, fmt::format("{}{}", name, id), build));
    }
    return pools;
}

std::vector<Skeleton*> AddCoins(Object& parent, const char* skin) {
    const auto build = [skin](Object& object) -> Skeleton& {
        auto& coin = object.Add<Skeleton>("flying_coin");
        coin.sortingOrder = SortingOrders::REWARDS;
        coin.realTime = true;
        coin.SetSkin(skin);
        coin.Play("spin", true);
        return coin;
    };
    // Starts as null pointers; the loop takes each by reference and fills it.
    std::vector<Skeleton*> coins(COINS_IN_POOL);
    for (Skeleton*& coin : coins)
        coin = AddWaiting(parent, "FlyingCoin", build);
    return coins;
}

} // namespace

GameplayController& GameplayController::Build(Object& object) {
    auto& battle = object.Add<GameplayController>();
    // Has to come first: the two steps after it dereference mTransformPool, which is set here.
    battle.BuildStage(object);
    battle.BuildCast();
    battle.BuildEffects();
    return battle;
}

void GameplayController::BuildStage(Object& object) {
    mCameraMan = &object.AddChild("CameraMan");
    // Moving mCameraMan carries the camera and its shake along, since both sit on its child.
    Object& camera = mCameraMan->AddChild("Camera");
    mCamera = &camera.Add<Engine::Camera>();
    mZcameraShake = &camera.Add<ZCameraShake>();
    mBackground = &object.Spawn("Background", &Background::Build);

    mPosHeroSpawns = AddPoints(object.AddChild("HeroSlots"), HERO_SLOTS, 600);
    Object& rows = object.AddChild("EnemyRows");
    mPosEnemySpawns = AddPoints(rows, ENEMY_ROWS, 100);
    mPosBossSpawns = &rows.AddChild("BossSpot");
    mPosBossSpawns->SetOffset(BOSS_SPOT);

    mTransformPool = &object.AddChild("Pool");
    mModelVictory = &object.AddChild("Victory").Add<Skeleton>("victory_timeline");
    mModelVictory->SetPosition(VICTORY_SPOT);
    mModelVictory->SetActive(false);
}

void GameplayController::BuildCast() {
    Object& pool = *mTransformPool;
    // Pushed in order of id, so hero 1 is the first in the pool.
    for (int id = 1; id <= HERO_COUNT; ++id) {
        const auto build = [id](Object& object) -> HeroControl& {
            object.SetScale(RANK_AND_FILE_SCALE);
            return BuildHero(object, id);
        };
        mHeroControlsPool.push_back(AddWaiting(pool, fmt::format("Hero{}", id), build));
    }
    mEnemyControlsPool = AddEnemyPools(pool, "Enemy", IDs::ENEMY, ENEMY_TYPES);
    // The boss table refuses any boss but an elite one, which leaves the pools of the others empty.
    mEliteBossControlsPool = AddEnemyPools(pool, "Boss", IDs::BOSS_ELITE, BOSS_TYPES);
    mWorldBossControlsPool = AddEnemyPools(pool, "WorldBoss", IDs::BOSS_WORLD, WORLD_BOSS_TYPES);
}

void GameplayController::BuildEffects() {
    Object& pool = *mTransformPool;
    mCashFlyingPool = AddCoins(pool, "cash");
    mGoldFlyingPool = AddCoins(pool, "gold");
    mCashEffectsPool = {AddWaiting(pool, "CashDrop", &SceneEffects::BuildCashDrop)};
    mMiniCashEffectsPool = {AddWaiting(pool, "MiniCashDrop", &SceneEffects::BuildMiniCashDrop)};
    mGoldEffectsPool = {AddWaiting(pool, "GoldDrop", &SceneEffects::BuildGoldDrop)};
    mBoosterEffectsPool = {AddWaiting(pool, "BoosterDrop", &SceneEffects::BuildBoosterDrop)};
    mEffectRevive = AddWaiting(pool, "Revive", &SceneEffects::BuildRevive);
    // These two are not put to sleep. Their emitter has playOnEnable off, so being active does not
    // start it.
    mEffectBoostDmg = &pool.Spawn("DamageBoost", &SceneEffects::BuildDamageBoost);
    mEffectBoostBonusCooldownFatality = &pool.Spawn("AutoMoveBoost", &SceneEffects::BuildAutoMoveBoost);
}
