/*
 * Tests the daily reward in its two forms, the popup and the page. SkipDays() moves the shared
 * reward group to the wanted day before either is opened, and claims are then made through the
 * buttons and checked in the wallet, the heroes and the cells.
 */
#include "screens/PopupTest.h"
#include "screens/main/daily/DailyRewardPanel.h"

using namespace Pellbolt;
using namespace Pellbolt::UI;

namespace {

class DailyRewardScreensTest : public PopupTest {
protected:
    static DailyRewardGroup& Daily() { return Game().DailyRewardGroup(); }

    static void SkipDays(int days) {
        for (int day = 0; day < days; ++day) {
            Daily().ClaimReward();
            Daily().NewDay();
        }
    }

    // A letter a day: T is today, and a v follows a day with a tick.
    static std::string Week() {
        std::string week;
        for (int day = 1; day <= DailyRewardGroup::DAY_MAX; ++day) {
            const Engine::Object& cell = *Shown("Day" + std::to_string(day));
            // On the second day, before its claim, the week reads "-vT-----": day 1 is ticked, day
            // 2 is today and five are to come. The claim turns "T" into "Tv".
            week += std::string(Says("TODAY", cell) ? "T" : "-") + (Shown("imgCheck", cell) ? "v" : "");
        }
        return week;
    }

    void OpenPage() {
        Hub().PushPanelToTop(Hub().DailyRewardPanel());
        Hub().DailyRewardPanel()->Init(Daily());
        Wait(0.5);
    }
};

TEST_F(DailyRewardScreensTest, TheCellsTellPassedDaysFromTodayAlsoAfterTheClaim) {
    SkipDays(1);
    Hub().ShowDailyRewardPanel();
    Wait(0.5);
    EXPECT_EQ(Week(), "-vT-----");
    Click("btnClaim");
    EXPECT_EQ(Week(), "-vTv-----");
    Click("btnBack");
    Hub().ShowDailyRewardPanel();
    EXPECT_EQ(Week(), "-vTv-----");
    EXPECT_TRUE(Says("CLAIMED"));
}

TEST_F(DailyRewardScreensTest, TheLastDayGrantsTheCyclesRareHero) {
    SkipDays(6);
    // Puts another hero in the table's last row, to show that the grant follows HeroRareForFree()
    // and not this id.
    Daily().GetListDailyRewardData().back()->baseData().rewardId = MABEL;
    Hub().ShowDailyRewardPanel();
    Wait(0.5);
    Click("btnClaim");
    EXPECT_TRUE(Hero(Daily().HeroRareForFree()).Unlocked());
    EXPECT_FALSE(Hero(MABEL).Unlocked());
    EXPECT_EQ(Top(), "RewardHeroPopup");
    EXPECT_TRUE(Shown("groupChest"));
}

TEST_F(DailyRewardScreensTest, ThePageCountsDownToTheNextDayAndThenOffersIt) {
    OpenPage();
    Click("mBtnClaim");
    Wait(1.6);
    // The last digit is left out, so that any second from 50 to 59 will do.
    EXPECT_TRUE(Says("23:59:5"));
    Pass(GameData::SECONDS_PER_DAY);
    Wait(1);
    EXPECT_FALSE(Says("23:59:5"));
    const int gold = Wallet().Gold();
    Click("mBtnClaim");
    // The second press must pay nothing: the sum below allows for one reward of 25.
    Click("mBtnClaim");
    EXPECT_EQ(Wallet().Gold(), gold + 25);
}

TEST_F(DailyRewardScreensTest, ThePageStaysUntilItsChestHasShownTheHero) {
    SkipDays(2);
    OpenPage();
    Click("mBtnClaim");
    // Has to be ignored while the chest is at work; the same press closes the page after
    // mBtnContinue.
    PressBack();
    Wait(3);
    EXPECT_TRUE(Says("Day 3 Reward"));
    EXPECT_TRUE(Says("Unlocked!"));
    Click("mBtnContinue");
    PressBack();
    EXPECT_EQ(Top(), "GameplayPanel");
}

} // namespace
