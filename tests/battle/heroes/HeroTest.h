#pragma once

#include "battle/GameplayConfig.h"
#include "battle/heroes/HeroTemplates.h"
#include "battle/support/BattleTest.h"

// A battle against a crowd that outlasts any one blow.
class HeroTest : public BattleTest {
protected:
    enum Id {
        BARD = 1,
        WITCH = 4,
        CHEF,
        BARBARIAN,
        CANNONEER,
        LION,
        FROST_MAGE,
        ROBOT,
        FOX,
        PIRATE,
        ALCHEMIST,
        TORTOISE,
        PRIESTESS
    };

    static constexpr int TOUGH_FLOOR = 201;
    static constexpr int CROWD = 4;
    static constexpr int SPARE_GEAR = 100;

    void SetUp() override {
        BattleTest::SetUp();
        InstallGear({});
    }

    // Gear that does nothing, so that heroes are as their table says. The knight also owns SPARE_GEAR.
    void InstallGear(std::string_view spareAttributes) {
        std::string table = "[";
        for (int id = 1; id <= HERO_COUNT; ++id)
            table += fmt::format(R"({{"id": {0}, "heroId": {0}}},)", id);
        table += fmt::format(R"({{"id": {}, "heroId": {}, "Attributes": [{}]}}])", SPARE_GEAR, KNIGHT, spareAttributes);
        ReinstallWith("Data/Gear", table);
        Hero(KNIGHT).GetGear(SPARE_GEAR)->Unlock();
    }

    // Nobody attacks until OpenFire, as during the upgrade tutorial.
    void StartCeasefire(const std::vector<int>& team) {
        StartBattle(team, TOUGH_FLOOR);
        Game().TutorialsGroup().DoneFatality();
        GameplayConfig::isPlayingTutorial() = true;
        for (AwaitWave(); std::ssize(Enemies()) < CROWD; AwaitWave())
            WinWave();
    }

    static void OpenFire() {
        Game().TutorialsGroup().DoneAddHero();
        GameplayConfig::isPlayingTutorial() = false;
    }

    // Runs the move to its end, and gives its target.
    EnemyControl& Cast(int id) {
        HeroControl& hero = HeroOnField(id);
        hero.HeroButton()->SkillAction();
        EnemyControl& target = *hero.Target();
        EXPECT_TRUE(RunUntil([&] { return !hero.IsFatality(); }, 5));
        return target;
    }

    template <class Fighter>
    static float Lost(const Fighter& fighter) {
        return (fighter.MaxHp() - fighter.Hp()).ToFloat();
    }

    static float Atk(int id) { return HeroOnField(id).Atk().ToFloat(); }

    // Gives the hit points that it cost.
    static float Hurt(int id, float damage, bool isCrit = false) {
        HeroControl& hero = HeroOnField(id);
        const float before = Lost(hero);
        hero.BeHit(Lumafen::BigNumberAlpha(damage), isCrit);
        return Lost(hero) - before;
    }
};
