/*
 * Follows what happens when a floor is won: the victory popup with its strip of floors, the hero
 * rescue, the milestone and mystery chests, and the hero popup. The tests open a popup through the
 * hub, wait for its buttons, then claim, decline or close it, and compare cash, gold and the panel
 * on top with values read beforehand. Several close a popup while its video is still running, to
 * see that the late answer neither pays wrongly nor moves the game on twice.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/PopupTest.h"
#include "screens/common/HeroModel.h"
#include "screens/common/RankBar.h"
#include "screens/main/floor_end/FloorStrip.h"

using namespace Pellbolt;
using namespace Pellbolt::UI;

namespace {

class FloorEndTest : public PopupTest {
protected:
    static float WinCash() { return LogicAPI::GetCashWinFloor().ToFloat(); }
    static RewardInfo HeroReward(int id) { return {IDs::REWARD_TYPE_UNLOCK_HERO, id, 1}; }
};

TEST_F(FloorEndTest, ThirdAndEighthFloorsPayExtra) {
    for (const auto& [floor, factor, gold] : {std::tuple{13, 1.5f, 0}, {18, 1.0f, 10}}) {
        StartOnFloor(floor);
        // Worked out before the popup opens, since claiming changes the cash. On floor 13 the win
        // cash counts one and a half times; on floor 18 it counts once, and 10 gold come with it.
        const float expected = Cash() + WinCash() * factor;
        const int goldBefore = Wallet().Gold();
        Hub().ShowVictoryPopup();
        Wait(2.5);
        EXPECT_FALSE(Shown("mBtnClaim"));
        Wait(0.7);
        Click("mBtnClaim");
        EXPECT_NEAR(Cash(), expected, 0.5);
        EXPECT_EQ(Wallet().Gold(), goldBefore + gold);
    }
}

TEST_F(FloorEndTest, AVideoThatPaysAfterTheVictoryWasClosedAdvancesNoSecondFloor) {
    ASSERT_TRUE(RunUntil([] { return Top() == "VictoryPopup"; }, 300));
    const float expected = Cash() + WinCash() * 3;
    Wait(1.2);
    WatchVideo("mBtnClaimX5");
    // Closes the popup while the video is still pending. The triple cash must still arrive, but a
    // second advance would leave the floor at 8 instead of 7.
    Hub().BtnBackLayer_Pressed();
    Wait(0.5);
    EXPECT_EQ(GameplayController::Floor(), 7);
    EXPECT_NEAR(Cash(), expected, 0.5);
}

TEST_F(FloorEndTest, TheStripShowsTheGroupOfFiveAndTheBonusesToCome) {
    Hub().ShowVictoryPopup();
    FloorStrip& strip = *Hub().TopPanel()->Owner().Find<FloorStrip>();
    // Writes each place as its number, then a colon and the sprite if a bonus shows, then a bar.
    // The current floor has no number: 12 lies in the group 11 to 15, so its second place is
    // blank. Floors already passed show no bonus, which is why 13 loses its coin in the strip for
    // 15.
    const auto read = [&strip](int floor) {
        strip.Show(floor);
        std::string text;
        for (int place = 0; place < FloorStrip::FLOORS; ++place) {
            const Engine::Image& bonus = *strip.mImgIconRewards[place];
            text += strip.mTxtFloors[place]->text + (bonus.IsActive() ? ":" + bonus.sprite->name : "") + "|";
        }
        return text;
    };
    EXPECT_EQ(read(6), "|7|8:i_gemreward1|9|10:shop_4|");
    EXPECT_EQ(read(12), "11||13:i_coinreward1|14|15:shop_4|");
    EXPECT_EQ(read(15), "11|12|13|14||");
}

TEST_F(FloorEndTest, StrayTapsDoNotThrowARewardAway) {
    Hub().ShowVictoryPopup();
    Wait(0.5);
    Tap({0, -7, 0});
    EXPECT_EQ(Top(), "VictoryPopup");
}

TEST_F(FloorEndTest, AVideoThatPaysAfterTheRescueWasClosedLeadsToOneVictory) {
    // Counts one rescue as used, because the first is free and this test needs one that asks for a
    // video.
    Game().HeroesGroup().AddCountRescue();
    Hub().ShowRescuePopup(HeroReward(MABEL));
    Wait(0.5);
    WatchVideo("btnRescue");
    Hub().BtnBackLayer_Pressed();
    Wait(2);
    EXPECT_TRUE(Hero(MABEL).Unlocked());
    Click("btnContinue");
    EXPECT_EQ(Top(), "VictoryPopup");
    // The HUD and a single victory. The closing and the late video each lead there, and only one
    // of them may open it.
    EXPECT_EQ(Hub().StackCount(), 2);
}

TEST_F(FloorEndTest, TheFreeRescueCanOnlyBeTakenWhileTheVictoryStillClosesUnpaid) {
    Hub().ShowRescuePopup(HeroReward(MABEL));
    Wait(0.5);
    // Neither way of closing may work while the rescue is free; the hero has to be taken with the
    // button.
    PressBack();
    Hub().BtnBackLayer_Pressed();
    Wait(0.5);
    EXPECT_EQ(Top(), "RescuePopup");
    EXPECT_FALSE(Hero(MABEL).Unlocked());
    Click("btnRescue");
    EXPECT_TRUE(Hero(MABEL).Unlocked());
    Wait(2);
    Click("btnContinue");
    ASSERT_EQ(Top(), "VictoryPopup");

    const float before = Cash();
    PressBack();
    EXPECT_EQ(Cash(), before);
    Wait(0.5);
    EXPECT_EQ(Top(), "GameplayPanel");

    // The next rescue asks for a video, and may be declined.
    Hub().ShowRescuePopup(HeroReward(BRAM));
    Wait(0.5);
    PressBack();
    Wait(0.5);
    EXPECT_EQ(Top(), "VictoryPopup");
}

TEST_F(FloorEndTest, TheMilestoneChestCannotBeClosedBetweenItsVideoAndItsReward) {
    Hub().ShowRewardsPopup({IDs::REWARD_TYPE_CURRENCY, IDs::CURRENCY_CASH, 700}, "Floor 6 Completed", false);
    const float before = Cash();
    Wait(0.5);
    EXPECT_FALSE(Shown("mBtnNothanks"));
    WatchVideo("mBtnWatch");
    Wait(0.5);
    // The video is over but the chest has not paid yet, so closing now would lose the reward. The
    // cash still has its old value here and rises by 700 only later.
    PressBack();
    EXPECT_EQ(Top(), "RewardsPopup");
    EXPECT_EQ(Cash(), before);
    Wait(1.5);
    Click("mBtnContinue");
    EXPECT_NEAR(Cash(), before + 700, 0.5);
    EXPECT_EQ(Top(), "VictoryPopup");
}

TEST_F(FloorEndTest, TheMysteryChestGrantsWhatItShows) {
    // With a win cash of 100 this expects 100 * 2 * 1.5 = 300 on top, the 2 being the amount in
    // the reward.
    const float expected = Cash() + WinCash() * 2 * 1.5f;
    Hub().ShowMysteryPopup({IDs::REWARD_TYPE_CASH_BY_FLOOR, 0, 2});
    Wait(2);
    WatchVideo("btnClaimX");
    Wait(0.2);
    EXPECT_NEAR(Cash(), expected, 0.5);
    EXPECT_EQ(Top(), "VictoryPopup");

    Hub().ShowMysteryPopup(HeroReward(IDs::RANDOM_FROM_REWARD_CHEST));
    Wait(2);
    // The name is read before the claim. A hero drawn again at the payout could differ from the
    // one shown, and the last check would catch it.
    const std::string name = Shown("nHero")->Find<Engine::Label>()->text;
    WatchVideo("btnClaimX");
    Wait(0.2);
    EXPECT_EQ(Top(), "RewardHeroPopup");
    EXPECT_TRUE(Says(name, Hub().TopPanel()->Owner()));
}

TEST_F(FloorEndTest, ADeclinedMysteryChestPaysNothingLater) {
    Hub().ShowMysteryPopup({IDs::REWARD_TYPE_CURRENCY, IDs::CURRENCY_GOLD, 15});
    Wait(2);
    WatchVideo("btnClaimX");
    Hub().BtnBackLayer_Pressed();
    Wait(0.5);
    // Unlike the victory's video, one that ends after this chest was declined must pay nothing.
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Top(), "VictoryPopup");
}

TEST_F(FloorEndTest, ARankUpIsShownFromTheOldRankAndANewHeroWithItsOwnBar) {
    Hero(BRAM).RankUpActive(true);
    while (Hero(BRAM).Level() < 13)
        Hero(BRAM).LevelUp();
    // The reward is claimed before the popup opens, so the hero already has his new rank. The
    // popup must nevertheless begin with the old one, "2 50%", and reach "3 0%" only after the
    // press and the wait.
    Hub().ShowRewardHeroPopup(LogicAPI::ClaimReward(HeroReward(BRAM)), false, false);
    const Engine::Object& popup = Hub().TopPanel()->Owner();
    const RankBar& bar = *popup.Find<RankBar>(true);
    EXPECT_EQ(bar.txtRank->text + " " + bar.txtLevelPercent->text, "2 50%");
    EXPECT_EQ(popup.Find<HeroModel>()->SkinName(), "2");
    PressBack();
    Wait(2.6);
    EXPECT_EQ(bar.txtRank->text + " " + bar.txtLevelPercent->text, "3 0%");
    EXPECT_EQ(popup.Find<HeroModel>()->SkinName(), "3");
    EXPECT_TRUE(Says("NEW SKILL UNLOCKED!"));
    PressBack();
    EXPECT_EQ(Top(), "GameplayPanel");

    // The popup is used again, so the bar found earlier now shows the new hero. With true as the
    // last argument, closing leads to the victory instead of the HUD.
    Hub().ShowRewardHeroPopup(LogicAPI::ClaimReward(HeroReward(MABEL)), false, true);
    EXPECT_EQ(bar.txtRank->text + " " + bar.txtLevelPercent->text, "1 0%");
    Wait(1.5);
    PressBack();
    EXPECT_EQ(Top(), "VictoryPopup");
}

} // namespace
