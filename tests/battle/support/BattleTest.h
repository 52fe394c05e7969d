#pragma once

#include "battle/controller/GameplayController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroControl.h"
#include "battle/support/FakeHud.h"
#include "battle/support/FakeScreens.h"
#include "support/GameTest.h"

// A test of the real battle scene on the shipped tables, under a fake HUD. An error in the log fails it.
//
//     StartBattle({KNIGHT, ARCHER}, 7);
//     EnemyControl& enemy = AwaitWave();
class BattleTest : public GameTest {
protected:
    static constexpr int KNIGHT = 2;
    static constexpr int ARCHER = 3;

    void TearDown() override;

    // The team takes the slots in this order. Every tutorial is done, unless `mSkipTutorials` is cleared first.
    void StartBattle(const std::vector<int>& team = {KNIGHT}, int floor = 1, int wave = 1);
    // The same without heroes, so that enemies only die when the test kills them.
    void StartEmptyBattle(int floor = 1, int wave = 1) { StartBattle({}, floor, wave); }
    // The boss's wave on every fifth floor.
    static int LastWaveOf(int floor);
    // Starts over as a fresh install in which each hero's only gear has this one attribute.
    void ReinstallWithGear(int attribute, int value);
    // Builds the scene and a new HUD on the save as it stands.
    void LoadBattleScene();

    static GameplayController& Battle() { return *GameplayController::Instance(); }
    static FakeScreens& Screens() { return static_cast<FakeScreens&>(BattleScreens::Instance()); }
    FakeHud& Hud() const { return *mHud; }
    static HeroControl& HeroOnField(int id) { return Battle().GetHeroControl(id); }
    static std::vector<EnemyControl*> Enemies() { return Battle().GetEnemiesForFatalityAll(); }
    int ObjectCount();

    // Runs until there are enemies and everyone on the field has arrived, and gives the first enemy. Throws if that
    // never happens.
    EnemyControl& AwaitWave();
    // Kills the wave that is there or comes next.
    void WinWave();
    // Goes through the entry, until the world boss can be hit.
    EnemyControl& EnterWorldBoss();
    static void Kill(EnemyControl& enemy);
    static void KnockOut(HeroControl& hero);
    // Starts the booster of that item of the first shop.
    static void Boost(int shopItemId, float seconds = 60);
    // A press and a release on that point of the world, which take two frames.
    void Tap(Engine::Vec2 point = {0, 2});

    bool mSkipTutorials = true;

private:
    Engine::Handle<FakeHud> mHud;
};
