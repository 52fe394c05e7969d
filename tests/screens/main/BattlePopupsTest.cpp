/*
 * Checks two popups over the battle: one that sells a second chance for gold, and one that puts a
 * new hero in the place of an equipped one.
 */
#include "battle/heroes/HeroButton.h"
#include "screens/PopupTest.h"
#include "screens/main/hud/GameplayPanel.h"

namespace {

using BattlePopupsTest = PopupTest;

TEST_F(BattlePopupsTest, ASecondChanceCostsTenGold) {
    Wallet().AddGold(9);
    Hub().ShowSecondChancePanel(Hero(BRAM));
    Wait(0.5);
    Click("mBtnGold");
    EXPECT_TRUE(Says("Not enough gold"));
    Wallet().AddGold(1);
    Click("mBtnGold");
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Top(), "GameplayPanel");
}

TEST_F(BattlePopupsTest, AMarkerReplacesTheHeroUnderItAlsoPastAGap) {
    Wait(2);
    const auto& slots = Hud().HeroButtons();
    const Pellbolt::HeroData& last = *slots[2]->HeroData();
    // Leaves heroes in slots 0 and 2 only. Markers count heroes, not slots, so btnHero1 stands for
    // slot 2 and btnHero2 is not shown.
    slots[1]->LeaveHero();
    Hub().ShowChoiceHeroPopup(Hero(MABEL));
    Wait(0.5);
    EXPECT_FALSE(Shown("btnHero2"));
    PressBack();
    Click("btnHero1");
    EXPECT_EQ(slots[2]->HeroData(), &Hero(MABEL));
    EXPECT_FALSE(last.IsEquiped());
    EXPECT_EQ(Top(), "GameplayPanel");
}

} // namespace
