/*
 * Plays the castle screen: unlocking rooms, upgrading them step by step and moving on to the shop.
 * Open() sets the floor and the cash before showing the panel, and the tests then compare the
 * buttons and texts of a room with its FloorData.
 */
#include "engine/skeleton/Skeleton.h"
#include "screens/ScreensTest.h"
#include "screens/main/castle/Floor.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

class CastleTest : public ScreensTest {
protected:
    void Open(int floor, float cash) {
        MoveToFloor(floor);
        GiveCash(cash);
        Hub().ShowCastlePanel();
        Step(3);
    }

    static Object& Room(std::string_view name) { return *Shown(name); }
    static FloorData& Data(int index) { return *Game().CastleGroup().ListFloor().at(index); }
    static bool CanUpgrade(std::string_view room) {
        return Shown("btnUpgrade", Room(room))->Get<Utilities::JustButton>()->Enabled();
    }
};

TEST_F(CastleTest, AFloorCanBeBuiltFromItsLevelOn) {
    Open(29, 0);
    EXPECT_TRUE(Says("UNLOCK AT LEVEL 30", Room("barracks")));
    EXPECT_FALSE(Shown("btnUnlock", Room("barracks")));
    PressBack();
    Step(3);

    Open(30, 0);
    Click("btnUnlock", Room("barracks"));
    Run(1.1);
    EXPECT_TRUE(Data(2).IsActive());
    EXPECT_FALSE(Shown("castle_cover", Room("barracks")));
    EXPECT_TRUE(Says("BARRACKS (LV.1)"));
    EXPECT_FALSE(CanUpgrade("barracks"));
}

TEST_F(CastleTest, OneStepRunsAtATimeAndIsPaidOnce) {
    Data(0).OnActive();
    Data(1).OnActive();
    Open(12, 5000);
    Click("btnUpgrade", Room("mine"));
    const float cash = Cash();
    // Goes past the buttons to Upgrade() itself, which must refuse while the mine's step is
    // running, both for the mine and for another room.
    for (const char* room : {"mine", "forge"})
        Room(room).Get<UI::Floor>()->Upgrade();
    EXPECT_EQ(Cash(), cash);
    EXPECT_FALSE(Data(1).IsUpgrading());

    Click("btnSelect", Room("forge"));
    EXPECT_FALSE(CanUpgrade("forge"));
    Pass(16);
    Run(1.1);
    EXPECT_EQ(Data(0).TotalExp(), 1);
    EXPECT_TRUE(CanUpgrade("forge"));
}

TEST_F(CastleTest, EveryStepChangesTheRoomUpToTheTopLevel) {
    Data(0).OnActive();
    Open(6, 1e6f);
    const std::vector<Skeleton*> parts = Room("mine").FindAll<Skeleton>();
    for (int step = 1; step <= 13; ++step) {
        Click("btnUpgrade", Room("mine"));
        // Ends the step without waiting for its duration, so the loop can go straight through all
        // 13.
        Data(0).Finish();
        Run(0.3);
        // The three parts fill in turn: steps 1, 4 and 7 belong to part 0, steps 2, 5 and 8 to
        // part 1. The last skeleton wears a skin one above the step, so "14" at the end.
        EXPECT_GT(parts.at((step - 1) % 3)->material.fill, 0) << step;
        EXPECT_EQ(parts.back()->SkinName(), std::to_string(step + 1));
        Run(0.8);
    }
    EXPECT_TRUE(Says("MAX", Room("mine")));
    EXPECT_TRUE(Says("CASH INCOME (LV.6)", Room("mine")));
    EXPECT_TRUE(Says("LEVEL: 6/6"));
    EXPECT_FALSE(CanUpgrade("mine"));
}

TEST_F(CastleTest, TheShopTabOpensAboveFloorTen) {
    Open(10, 0);
    Click("mBtnShop");
    EXPECT_EQ(Top(), "Castle");
    Click("mBtnBattle");
    Step(3);

    Open(11, 0);
    Click("mBtnShop");
    EXPECT_EQ(Top(), "Shop");
    // The HUD and the shop: the shop has replaced the castle instead of lying on top of it.
    EXPECT_EQ(Hub().StackCount(), 2);
}

} // namespace
