/*
 * Provides the fixture on which the enemy tests are built. A test calls StartTruce first and then
 * Bring, which copies a definition, builds the enemy and passes it to Enter to be placed and
 * waited for. Enter can also be called directly to put a used enemy back into service. The
 * remaining helpers strike an enemy or read its state in plain numbers and strings.
 */
#pragma once

#include "battle/GameplayConfig.h"
#include "battle/enemies/EnemyTemplates.h"
#include "battle/support/BattleTest.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"

#include <deque>

// A battle in which the heroes and the wave hold still, so that only the enemies that the test brings do anything.
class EnemyTest : public BattleTest {
protected:
    using Big = Lumafen::BigNumberAlpha;

    static constexpr int GOBLIN = 1;
    static constexpr int SLINGER = 3;
    static constexpr int OGRE = 1;
    // The depth fits the height: 600 + 10 * -2 = 580.
    static constexpr Engine::Vec3 SPOT{2, -2, 580};

    void StartTruce(const std::vector<int>& team = {KNIGHT}, int floor = 1, int wave = 1) {
        StartBattle(team, floor, wave);
        AwaitWave();
        HoldHeroes();
        // The wave has to be there first, since only enemies already listed can be held.
        for (EnemyControl* enemy : Enemies())
            enemy->SetEnabled(false);
        Run(2);
    }

    // Holds just the heroes on the field at this moment; one who joins later will act as usual.
    static void HoldHeroes() {
        for (HeroControl* hero : Battle().GetHeroes())
            hero->SetEnabled(false);
    }

    // It has arrived, and never strikes a critical blow.
    EnemyControl& Bring(int type, int id, bool isChest = false) {
        const Pellbolt::EnemiesGroup& tables = Game().EnemiesGroup();
        // A copy is made so that taking away the critical chance does not alter the game's own
        // tables, which other enemies read.
        Pellbolt::EnemyDefinition& definition =
            mDefinitions.emplace_back(type == Pellbolt::IDs::ENEMY        ? *tables.GetBaseEnemy(id)
                                      : type == Pellbolt::IDs::BOSS_ELITE ? *tables.GetBaseBoss(type, id)
                                                                          : *tables.GetWorldBoss(id));
        definition.crit = 0;
        const auto build = [type, id](Engine::Object& object) -> EnemyControl& { return BuildEnemy(object, type, id); };
        return Enter(Scene().Spawn("Enemy", build), definition, isChest);
    }

    EnemyControl& Enter(EnemyControl& enemy, const Pellbolt::EnemyDefinition& definition, bool isChest = false) {
        enemy.SetPosition(SPOT);
        enemy.Init(definition, isChest);
        enemy.SetActive(true);
        // An enemy counts as alive only once its entrance is over, so the caller receives one that
        // can be hit.
        EXPECT_TRUE(RunUntil([&] { return enemy.IsAlive(); }, 5));
        return enemy;
    }

    static float HpOf(const auto& fighter) { return fighter.Hp().ToFloat(); }
    // Both factors are 1 and the blow is not critical, so the damage arrives as given. The result
    // tells whether it killed.
    static bool Hit(EnemyControl& enemy, float damage) {
        return enemy.BeHit(Big(damage), nullptr, nullptr, false, 1, 1);
    }
    static std::string BodyOf(const EnemyControl& enemy) { return enemy.Model().Data()->name; }

    static std::vector<std::string> TextsOn(const EnemyControl& enemy) {
        std::vector<std::string> texts;
        for (const Engine::Label* label : enemy.Owner().FindAll<Engine::Label>())
            texts.push_back(label->text);
        return texts;
    }

private:
    // A deque does not move its elements when it grows at the end, so references to earlier
    // definitions stay valid while more enemies are brought.
    std::deque<Pellbolt::EnemyDefinition> mDefinitions;
};
