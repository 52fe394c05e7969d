/*
 * Brings a saved game to a chosen floor, wave and team, builds the battle scene and the HUD on it,
 * and drives it from there. StartBattle has to settle the save before LoadBattleScene reads it;
 * AwaitWave then steps until the fight is on, and the helpers for killing, boosting and tapping
 * act on the running scene.
 */
#include "battle/support/BattleTest.h"

#include "battle/heroes/HeroTemplates.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

// Enough to kill through any shield.
constexpr float OVERKILL = 1000;

// Counts the object itself and everything below it, so a lone object gives 1.
int CountObjects(const Object& object) {
    int count = 1;
    for (const Object* child : object.Children())
        count += CountObjects(*child);
    return count;
}

} // namespace

void BattleTest::TearDown() {
    EXPECT_THAT(mErrors, testing::IsEmpty());
    GameTest::TearDown();
}

// Moves the game to that floor to find out, and leaves it there.
int BattleTest::LastWaveOf(int floor) {
    MoveToFloor(floor);
    return Game().EnemiesGroup().CurrentWavesCount();
}

void BattleTest::StartBattle(const std::vector<int>& team, int floor, int wave) {
    if (mSkipTutorials) {
        TutorialsGroup& tutorials = Game().TutorialsGroup();
        tutorials.DoneAddHero();
        tutorials.DoneRevive();
        tutorials.DoneCallBoss();
    }
    MoveToFloor(floor);
    // OpenNewWave moves `reached` on through its argument; the loop has no other step. For wave 3
    // it is called until `reached` is 3, and for wave 1 not at all.
    for (int reached = 1; reached < wave;)
        Game().EnemiesGroup().OpenNewWave(reached);

    // Clears the team of the save first, or heroes from an earlier battle would stay beside the
    // new ones.
    for (HeroData* hero : Game().HeroesGroup().GetHeroesData())
        hero->UnEquip();
    for (int slot = 0; slot < std::ssize(team); ++slot) {
        HeroData& hero = Hero(team[slot]);
        if (!hero.Unlocked())
            hero.Unlock();
        hero.Equip(slot);
    }
    LoadBattleScene();
}

void BattleTest::ReinstallWithGear(int attribute, int value) {
    std::vector<std::string> gears;
    // The gear id is the hero's id followed by 01, so hero 3 gets gear 301 and no two ids clash.
    for (int hero = 1; hero <= HERO_COUNT; ++hero)
        gears.push_back(fmt::format(R"({{"id": {0}01, "heroId": {0}, "Attributes": [{{"id": {1}, "value": {2}}}]}})",
                                    hero, attribute, value));
    ReinstallWith("Data/Gear", fmt::format("[{}]", fmt::join(gears, ",")));
}

void BattleTest::LoadBattleScene() {
    // On a second load the old HUD goes first, with a step in between, so that it doesn't live on
    // beside the new one.
    if (mHud) {
        mHud->Owner().Destroy();
        Step();
    }
    // The order matters: the screens are in place before the battle is built, and FakeHud::Init
    // needs the controller's instance.
    BattleScreens::Wire<FakeScreens>();
    Scene().Spawn("Battle", &GameplayController::Build);
    mHud = &Scene().Spawn("Hud", &FakeHud::Build);
    mHud->Init();
}

int BattleTest::ObjectCount() {
    return CountObjects(World().Root());
}

EnemyControl& BattleTest::AwaitWave() {
    const auto hasArrived = [](const HeroControl* hero) { return hero->STAGE() != HeroControl::ANIM_SPAWN_STAGE; };
    const auto isReady = [&] {
        // all_of holds for an empty list, so the check for emptiness keeps the gap between two
        // waves from passing as ready. An empty team, on the other hand, may pass.
        return !Enemies().empty() && std::ranges::all_of(Enemies(), &EnemyControl::IsAlive) &&
               std::ranges::all_of(Battle().GetHeroes(), hasArrived);
    };
    if (!RunUntil(isReady, 20))
        throw std::runtime_error("No wave came");
    return *Enemies().front();
}

// Returns as soon as the blows are dealt, without waiting for the next wave. Enemies() gives a
// list of its own, so deaths don't disturb the loop.
void BattleTest::WinWave() {
    AwaitWave();
    for (EnemyControl* enemy : Enemies())
        Kill(*enemy);
}

EnemyControl& BattleTest::EnterWorldBoss() {
    Battle().PlayWorldBoss();
    return AwaitWave();
}

void BattleTest::Kill(EnemyControl& enemy) {
    enemy.BeFatality(enemy.MaxHp() * OVERKILL, 1, false, false, false, {}, false, 1);
}

void BattleTest::KnockOut(HeroControl& hero) {
    hero.BeHit(hero.MaxHp() * OVERKILL, false);
}

void BattleTest::Boost(int shopItemId, float seconds) {
    Game().ShopGroup().GetItemShopData(shopItemId)->ClaimReward(seconds);
}

void BattleTest::Tap(Vec2 point) {
    const Vec2 position = Battle().Camera().WorldToScreen(WithZ(point));
    // Each event gets its own step, so the press is handled in one frame and the release in the
    // next.
    for (const auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Release}) {
        Input::Instance().Post({.kind = kind, .position = position});
        Step();
    }
}
