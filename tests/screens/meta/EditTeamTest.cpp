/*
 * Opens the team editor on a chosen slot and checks which hero it names and which buttons are
 * enabled. Selection is tested with heroes that are owned, locked or missing, and the tabs with
 * the floor reached.
 */
#include "battle/heroes/HeroButton.h"
#include "screens/PopupTest.h"
#include "screens/main/hud/GameplayPanel.h"
#include "toolkit/widgets/JustButton.h"

using namespace Pellbolt;

namespace {

class EditTeamTest : public PopupTest {
protected:
    void Open(int slot) {
        Hub().ShowEditTeamPanel(*Hud().HeroButtons().at(slot));
        Wait(0.3);
    }

    static bool IsOn(std::string_view button) { return Shown(button)->Get<Utilities::JustButton>()->Enabled(); }
    static bool Names(int hero) { return Says(Hero(hero).GetName(), Hub().TopPanel()->Owner()); }
};

TEST_F(EditTeamTest, OnlyAnOwnedHeroOutsideTheTeamCanBeSwitchedIn) {
    // Fills the free places first, so that Mabel is owned but stays outside the team.
    for (const int fillsTheTeam : {6, 8}) {
        Hero(fillsTheTeam).Unlock();
        Wait(0.1);
    }
    Hero(MABEL).Unlock();
    Open(Hero(BRAM).EquipedIndex());
    EXPECT_TRUE(Names(BRAM));
    EXPECT_FALSE(IsOn("btnSwitch"));
    // Hero 7 has not been unlocked, so Bram stays selected.
    Click("Hero7");
    EXPECT_TRUE(Names(BRAM));

    Click("Hero4");
    EXPECT_TRUE(Names(MABEL));
    Click("btnSwitch");
    EXPECT_EQ(Top(), "ChoiceHeroPopup");
}

TEST_F(EditTeamTest, AnEmptySlotSelectsNobodyNotEvenTheLastHeroShown) {
    Open(Hero(BRAM).EquipedIndex());
    Click("mBtnBattle");
    // The last slot is empty; Bram must not remain from the panel's previous opening.
    Open(GameplayController::SLOT_COUNT - 1);
    EXPECT_FALSE(Names(BRAM));
    EXPECT_FALSE(IsOn("btnSwitch"));
}

TEST_F(EditTeamTest, TheTabsOpenWithTheFloors) {
    // The castle tab opens on floor 6, and the shop tab is still shut there but open by floor 11.
    for (const auto& [floor, castle, shop] : {std::tuple{5, false, false}, {6, true, false}, {11, true, true}}) {
        StartOnFloor(floor);
        Open(0);
        EXPECT_EQ(IsOn("mBtnCastle"), castle) << floor;
        EXPECT_EQ(IsOn("mBtnShop"), shop) << floor;
    }
}

} // namespace
