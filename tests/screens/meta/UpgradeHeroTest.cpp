/*
 * Drives the hero upgrade panel in a running game and reads hero levels, ranks and shown texts
 * afterwards. Open shows the panel for a hero id and waits around it. Screen dereferences the
 * panel that the hub holds, so the tests open one first.
 */
#include "screens/meta/upgrade/UpgradeHero.h"

#include "screens/PopupTest.h"

namespace {

class UpgradeHeroTest : public PopupTest {
protected:
    void Open(int heroId) {
        Wait(0.5);
        Hub().ShowHeroPanel(heroId);
        Wait(0.5);
    }

    static Pellbolt::UI::UpgradeHero& Screen() { return *Hub().UpgradePanel(); }
};

TEST_F(UpgradeHeroTest, AHoldSpeedsUpAndItsReleaseAddsALevel) {
    GiveCash(1e6);
    Open(BRAM);
    Screen().OnTapDownUpgade();
    // The frame counts add up: the level is 1 at frame 17, 2 at frame 20, 3 at 33, 4 at 40 and 7
    // at 53.
    for (const auto& [frames, level] : {std::pair{17, 1}, {3, 2}, {13, 3}, {7, 4}, {3, 5}, {5, 6}, {5, 7}}) {
        Step(frames);
        EXPECT_EQ(Hero(BRAM).Level(), level);
    }
    Screen().OnTapUpUpgrade();
    Wait(1);
    EXPECT_EQ(Hero(BRAM).Level(), 8);
}

TEST_F(UpgradeHeroTest, AHoldEndsWithTheCash) {
    GiveCash(100);
    Open(BRAM);
    Screen().OnTapDownUpgade();
    Wait(1);
    // New cash must not revive the hold, which ended when 100 had run out, so the level stays at
    // 2.
    GiveCash(1e6);
    Wait(1);
    EXPECT_EQ(Hero(BRAM).Level(), 2);
}

TEST_F(UpgradeHeroTest, TheVideoRanksUpTheHeroThatItWasAskedFor) {
    for (const int id : {BRAM, WREN})
        while (!Hero(id).IsMaxLevel())
            Hero(id).LevelUp();
    Open(BRAM);
    WatchVideo("btnEvolve");
    // The panel turns to another hero while the reward is pending, and both are at their top
    // level, so a rank given to the wrong one would show.
    Screen().Init(WREN);
    Wait(0.5);
    EXPECT_EQ(Hero(BRAM).Rank(), 2);
    EXPECT_EQ(Hero(WREN).Rank(), 1);
}

TEST_F(UpgradeHeroTest, AnUnknownHeroIsTheFirstOfTheTeamAndMovesExplainThemselves) {
    Open(BASIL);
    Open(99);
    EXPECT_TRUE(Says("Bram"));
    Click("btnSkill1");
    EXPECT_TRUE(Says(">ACTIVE<"));
    Click("btnSkill3");
    EXPECT_TRUE(Says("PASSIVE"));
    Click("btnSkill3");
    EXPECT_FALSE(Shown("imgTooltip"));
}

TEST_F(UpgradeHeroTest, TheTutorialNeverForcesADisabledButton) {
    Game().TutorialsGroup().DoneFatality();
    Open(BRAM);
    Click("btnBack");
    EXPECT_EQ(Top(), "GameplayPanel");
    EXPECT_TRUE(Game().TutorialsGroup().IsInAddHero());
}

} // namespace
