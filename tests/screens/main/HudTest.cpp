/*
 * Checks the battle HUD against the state of the game: which buttons a floor opens, the wave and
 * boss texts, the hero slots, the countdowns and the first lessons. Most tests change the data or
 * call the HUD directly and read the result from the shown objects; those about the world boss let
 * the battle itself run until it gets there. HudTest starts with the tutorials finished, while
 * HudTutorialTest leaves them open to play them. Slots and heroes are shared with the running
 * battle, so frames must pass where it has to catch up.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/shop/ShopNewData.h"
#include "screens/ScreensTest.h"
#include "screens/main/hud/GameplayPanel.h"
#include "toolkit/widgets/JustButton.h"

#include <cctype>

using namespace Engine;
using namespace Pellbolt;

namespace {

class HudTest : public ScreensTest {
protected:
    static HeroButton& Slot(int index) { return *Hud().HeroButtons().at(index); }
    static bool IsOpen(std::string_view tab) { return Shown(tab)->Get<Utilities::JustButton>()->Enabled(); }
    static std::string BadgeOf(int slot) {
        return Shown("mBtnUpgrade", Slot(slot).Owner())->Get<Image>()->sprite->name;
    }

    // Filters a copy of the list, so the game's own heroes are untouched. The pointers still lead
    // to the real data, which lets a test unlock them.
    static std::vector<HeroData*> Strangers() {
        std::vector<HeroData*> heroes = Game().HeroesGroup().GetHeroesData();
        std::erase_if(heroes, [](const HeroData* hero) { return hero->Unlocked(); });
        return heroes;
    }
};

TEST_F(HudTest, UnlocksItsButtonsFloorByFloor) {
    // Takes floors on both sides of each threshold: the shop, for instance, is shut on 10 and open
    // on 11. The world boss appears on 16 but can be fought only from 26.
    for (const int floor : {1, 2, 3, 5, 6, 10, 11, 15, 16, 25, 26}) {
        SCOPED_TRACE(floor);
        MoveToFloor(floor);
        Hud().UpdateInfoFloor(floor, 2, 3);
        EXPECT_EQ(Shown("mBtnSlot") && Shown("mBtnSlotMachine"), floor >= 2);
        EXPECT_EQ(IsOpen("mBtnHero"), floor >= 3);
        EXPECT_EQ(IsOpen("mBtnCastle"), floor >= 6);
        EXPECT_EQ(IsOpen("mBtnShop"), floor >= 11);
        EXPECT_EQ(Shown("mBtnWorldBoss") != nullptr, floor >= 16);
        EXPECT_EQ(Says("FIGHT NOW!"), floor >= 26);
    }
    Game().EnemiesGroup().WinWorldBoss();
    Hud().CheckTab();
    EXPECT_FALSE(Shown("mBtnWorldBoss"));
}

TEST_F(HudTest, CountsWavesAndTheWorldBossesBars) {
    // On floor 10 the fifth wave is the elite boss, so wave 3 reads "3/4". Floor 7 has no such
    // boss and counts all five.
    for (const auto& [floor, wave, text] : {std::tuple{10, 3, "WAVE 3/4"}, {10, 5, "ELITE BOSS"}, {7, 5, "WAVE 5/5"}}) {
        Hud().UpdateInfoFloor(floor, wave, 5);
        EXPECT_TRUE(Says(text)) << text;
    }
    GameplayController::Instance()->inWorldBoss = true;
    // Five bars hold a fifth of the health each. At 0.79 the first is used up and the second has
    // begun; exactly 0.8 still counts as the first. Going back up from 0.79 to 0.8 also shows that
    // the text depends on the value alone.
    for (const auto& [health, text] : {std::pair{1.0f, "1/5"}, {0.79f, "2/5"}, {0.8f, "1/5"}, {0.05f, "5/5"}}) {
        Hud().UpdateHpWave(health);
        EXPECT_TRUE(Says(text)) << health;
    }
}

TEST_F(HudTest, ABossThatLeavesAliveLeavesTheLastWaveShownAndTheWorldBossNoCall) {
    // Both numbers are the same: if the boss is wave 5, the text is "WAVE 4/4".
    const std::string lastWave = fmt::format("WAVE {0}/{0}", GameplayController::Wave() - 1);
    for (const bool inWorldBoss : {false, true}) {
        SCOPED_TRACE(inWorldBoss);
        GameplayController::Instance()->inWorldBoss = inWorldBoss;
        Hud().OnInfoBoss(5);
        Hud().OffInfoBoss(false);
        EXPECT_TRUE(Says(lastWave));
        EXPECT_EQ(Shown("mBtnCallBoss") != nullptr, !inWorldBoss);
        Hud().OnInfoBoss(5);
        Hud().OffInfoBoss(true);
        EXPECT_TRUE(Says("BOSS") && !Shown("mBtnCallBoss"));
    }
}

TEST_F(HudTest, TheShopBadgeIsSetAtTheStartWhateverTheTab) {
    const auto unwatched = [](const InfoItemShopData* item) {
        return item->baseData().price > static_cast<float>(item->CountWatch());
    };
    ASSERT_TRUE(std::ranges::any_of(Game().ShopNewGroup().GetListItemShopHasFree(), unwatched));
    // The tab must be shut here, or the test would not show that the badge is independent of it.
    ASSERT_FALSE(IsOpen("mBtnShop"));
    const Object& tab = *Shown("mBtnShop");
    EXPECT_TRUE(Shown("notice", tab));
    MoveToFloor(26);
    GameplayController::Instance()->PlayWorldBoss();
    ASSERT_TRUE(RunUntil([] { return GameplayController::Instance()->inWorldBoss; }));
    EXPECT_TRUE(Shown("notice", tab));
}

TEST_F(HudTest, TheMineAndTheWheelCountDownOnceUsed) {
    MoveToFloor(6);
    Game().CastleGroup().GetMineFloor()->OnActive();
    Hud().UpdateInfoFloor(6, 1, 3);
    Run(1.5);
    EXPECT_TRUE(Says("CLAIM NOW!") && Says("FREE SPIN!"));

    // Both are filled in by the spin and not looked at; the spin only serves to use up the free
    // turn.
    int choice = 0;
    RewardInfo reward;
    Game().WheelData().SpinFree(choice, reward);
    Hud().ShowCountWheel(0);
    Game().CastleGroup().ClaimMine();
    Run(0.5);
    // A colon appears only in a countdown, so finding one means the ready text has gone.
    EXPECT_TRUE(Says(":", *Shown("mBtnSlot")) && Says(":", *Shown("mBtnTimeReward")));
}

TEST_F(HudTest, AWithdrawnHostageIsTheOneWhoLeaves) {
    HeroData& hostage = *Strangers().at(0);
    HeroData& newcomer = *Strangers().at(1);
    // The hostage is let in first, to take slot 1 ahead of the newcomer. Only then does his
    // leaving make a gap that the other has to close.
    hostage.SetPreUnlockOn();
    Step(4);
    newcomer.Unlock();
    Step(4);
    ASSERT_EQ(Slot(1).HeroData(), &hostage);
    ASSERT_EQ(Slot(2).HeroData(), &newcomer);

    hostage.SetPreUnlockOff();
    EXPECT_FALSE(hostage.IsEquiped() || Slot(2).IsActive());
    EXPECT_EQ(Slot(1).HeroData(), &newcomer);
    EXPECT_EQ(newcomer.EquipedIndex(), 1);
    Run(2);
    // The leader and the newcomer. The battle needs some time to follow the slots.
    EXPECT_EQ(GameplayController::Heroes().size(), 2);
}

TEST_F(HudTest, TheBadgeFollowsTheCashAndTheLevel) {
    EXPECT_EQ(BadgeOf(0), "button_grey");
    GiveCash(1e9f);
    EXPECT_EQ(BadgeOf(0), "button_green");
    while (!Slot(0).HeroData()->IsMaxLevel())
        ASSERT_TRUE(Slot(0).HeroData()->LevelUp());
    EXPECT_EQ(BadgeOf(0), "button_gold");
    EXPECT_TRUE(Says("Evolve"));
}

TEST_F(HudTest, APortraitWearsTheSkinOfTheRank) {
    const auto portrait = [] {
        for (const Image* image : Slot(0).Owner().FindAll<Image>())
            if (image->sprite && image->sprite->name.starts_with("avatar_"))
                return image->sprite->name;
        return std::string();
    };
    const std::string first = portrait();
    ASSERT_FALSE(first.empty());
    HeroData& leader = *Slot(0).HeroData();
    ASSERT_TRUE(leader.RankUpActive(true));
    // The first skin adds nothing to the sprite's name, so the test needs another. With skin "2"
    // the portrait's name gains "_2".
    ASSERT_NE(leader.GetSkinName(), "1");
    EXPECT_EQ(portrait(), fmt::format("{}_{}", first, leader.GetSkinName()));
}

TEST_F(HudTest, ASlotCastsOnlyAMoveThatIsReady) {
    int casts = 0;
    Slot(0).AddListener([&casts] { ++casts; });
    // 74.5 seconds are one minute and 14 seconds, with the half dropped.
    Slot(0).UpdateCooldownSkillTime(74.5f, 100);
    EXPECT_TRUE(Says("1:14"));
    Slot(0).BtnSkill_Pressed();
    Slot(0).UpdateCooldownSkillTime(0, 100);
    // The move is ready now, but the buttons are off, so this press must not cast either. Each
    // condition is tested alone.
    GameplayController::Instance()->TurnOffHeroButtons();
    Slot(0).BtnSkill_Pressed();
    EXPECT_EQ(casts, 0);

    GameplayController::Instance()->TurnOnHeroButtons();
    Slot(0).BtnSkill_Pressed();
    EXPECT_EQ(casts, 1);
}

// Like every countdown, they drop the fraction of a second.
TEST_F(HudTest, ASlotsCountdownsShowTheWholeSecondsLeft) {
    const auto texts = [](const Object& slot) {
        std::vector<std::string> shown;
        for (const Label* label : slot.FindAll<Label>())
            if (!label->text.empty() && std::isdigit(static_cast<unsigned char>(label->text[0])))
                shown.push_back(label->text);
        return shown;
    };
    using Texts = std::vector<std::string>;
    // 0.4 seconds still show "0", while at zero the countdown disappears altogether.
    for (const auto& [seconds, text] : {std::pair{29.98f, "29"}, {0.4f, "0"}, {60.9f, "1:00"}, {0.0f, ""}}) {
        SCOPED_TRACE(seconds);
        Slot(0).UpdateCooldownSkillTime(seconds, 100);
        EXPECT_EQ(texts(Slot(0).Owner()), *text ? Texts{text} : Texts{});
    }
    Slot(0).ShowKnockOut();
    Slot(0).UpdateRetrieveTime(9.99f, 10);
    // The whole list is compared, so the knock-out's countdown must be the only one left on the
    // slot.
    EXPECT_EQ(texts(Slot(0).Owner()), Texts{"9"});
}

TEST_F(HudTest, ABoosterShowsUntilItRunsOut) {
    ASSERT_TRUE(Game().ShopGroup().ClaimBooster(1, 90));
    Step();
    ASSERT_TRUE(Hud().GetBoosterView(1));
    EXPECT_TRUE(Says("1:30", Hud().GetBoosterView(1)->Owner()));
    Pass(95);
    // Looked up again instead of being kept, since the view is gone once the 90 seconds are over.
    EXPECT_FALSE(Hud().GetBoosterView(1));
}

TEST_F(HudTest, TheWorldBossTakesTheControlsAwayAndGivesThemBack) {
    GameplayController& battle = *GameplayController::Instance();
    const HeroData* leader = Slot(0).HeroData();
    MoveToFloor(26);
    battle.PlayWorldBoss();
    ASSERT_TRUE(RunUntil([&] { return battle.inWorldBoss; }));
    for (const char* name : {"mBtnSetting", "mBtnSlot", "mBtnSlotMachine", "mBtnWorldBoss", "mBtnSkill", "mImgLoading"})
        EXPECT_FALSE(Shown(name)) << name;
    // The shop's tab stays visible during the fight and is merely disabled, unlike the buttons
    // above.
    EXPECT_FALSE(IsOpen("mBtnShop"));

    battle.PlayNormal();
    ASSERT_TRUE(RunUntil([&] { return !battle.inWorldBoss; }));
    Step(5);
    for (const char* name : {"mBtnSetting", "mBtnSlot", "mBtnSlotMachine", "mBtnWorldBoss", "mBtnSkill"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_TRUE(IsOpen("mBtnShop"));
    EXPECT_EQ(Slot(0).HeroData(), leader);
    // Only the leader is back on the field; a second entry would mean he had been added twice.
    EXPECT_EQ(GameplayController::Heroes().size(), 1);
}

TEST_F(HudTest, TheWorldBossButtonWaitsForAVictoryToEnd) {
    ASSERT_TRUE(RunUntil([] { return GameplayController::Instance()->PlayingNextLevel(); }));
    MoveToFloor(26);
    Hud().CheckTab();
    // The battle is still moving to the next level, so the button is there but must open nothing.
    Click("mBtnWorldBoss");
    EXPECT_TRUE(Hub().IsHudOnTop());
}

class HudTutorialTest : public HudTest {
protected:
    // Left empty so that the tutorials are not finished, as the inherited version would do.
    void Arrange() override {}

    bool AwaitLesson() {
        return RunUntil([] { return GameplayConfig::isPlayingTutorial(); });
    }
};

TEST_F(HudTutorialTest, TeachesTheSpecialMoveAndThenTheUpgrade) {
    ASSERT_TRUE(AwaitLesson());
    Run(3);
    EXPECT_TRUE(Says("special move"));
    // Other buttons must not react during the lesson; only the special move carries it forward.
    Click("mBtnSetting");
    EXPECT_TRUE(Hub().IsHudOnTop());

    Click("mBtnSkill");
    EXPECT_TRUE(Game().TutorialsGroup().IsInUpgrade());
    Run(1);
    EXPECT_FALSE(Says("special move"));

    GiveCash(1e6f);
    Step(5);
    EXPECT_TRUE(GameplayConfig::isPlayingTutorial() && Says("stronger"));
    Hud().HideTutorial();
    // More cash must not bring back the lesson that was just hidden, although cash is what started
    // it.
    GiveCash(1);
    EXPECT_FALSE(GameplayConfig::isPlayingTutorial());
}

TEST_F(HudTutorialTest, AKnockOutLeavesTheLessonAlone) {
    ASSERT_TRUE(AwaitLesson());
    // The hero falls and rises again within the lesson, which must neither end nor have to be
    // started anew.
    Slot(0).ShowKnockOut();
    Step(2);
    Slot(0).ShowAlive();
    EXPECT_TRUE(GameplayConfig::isPlayingTutorial());
}

} // namespace
