/*
 * Tests the save as a whole: when it reaches storage, under which keys, and how it fares through
 * imports, crashes, new days and damaged tables. Two ways of starting again matter throughout.
 * Restart begins from what storage holds and loses whatever was not written, as a crash would,
 * while Relaunch keeps the progress made before it. The clock is set by hand, and the calls noted
 * by the wired ports show when a new day was found.
 */
#include "core/save/GameEncryption.h"
#include "core/settings/KeyTables.h"
#include "engine/scene/Time.h"
#include "game/WiredGameTest.h"
#include "game/state/account/StorageGameData.h"

using namespace Pellbolt;
using namespace testing;

namespace {

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

class GameDataTest : public WiredGameTest {
protected:
    // Imports a backup that is older than the copies that the saves after it left in storage, which it must still win
    // over: the imported save has 7 gold on floor 12.
    void ImportAnOlderBackup() {
        Wallet().AddGold(7);
        MoveToFloor(12);
        Game().SaveGame();
        const StorageGameData backup = Game().BuildStorageData();
        MoveToFloor(13);
        // These saves take the gold to 8, 9 and 10 on floor 13, so the copies in storage are newer
        // than the backup.
        for (int save = 0; save < 3; ++save) {
            Wallet().AddGold(1);
            Game().SaveGame();
        }
        // The import must leave the write to a later flush, so the count of writes may not change.
        const int writes = mSettings->WriteCount();
        ASSERT_TRUE(Game().ImportData(backup.gameData));
        EXPECT_EQ(mSettings->WriteCount(), writes) << "the import flushed";
    }
};

TEST_F(GameDataTest, WritesStorageOnlyAtFocusLossPauseAndQuit) {
    Wallet().AddGold(1);
    GiveCash(100);
    Pass(60);
    // Neither the changes nor a minute of play has written anything, so both sums are gone.
    Restart();
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Cash(), 0);

    int gold = 0;
    const Engine::Action notices[] = {[this] { World().NotifyFocus(false); }, [this] { World().NotifyPause(true); },
                                      [this] { World().NotifyQuit(); }};
    // Each notice has to write on its own: the gold comes back as 1, 2 and 3, one more after each
    // restart.
    for (const Engine::Action& notice : notices) {
        Wallet().AddGold(1);
        notice();
        Restart();
        EXPECT_EQ(Wallet().Gold(), ++gold);
    }
}

TEST_F(GameDataTest, KeepsItsValuesUnderFixedKeys) {
    MoveToFloor(17);
    GiveCash(1234);
    Hero(3).Unlock();
    Game().TutorialsGroup().DoneCallBoss();
    Game().GameConfigGroup().SetDisplayName("Ada");
    Game().SaveGame();

    const auto stored = [](const char* key) { return Game().getDataSaver()->getString(key, ""); };
    // Saves are read back by these keys, so a key that changes place loses the value players have
    // stored under it.
    EXPECT_EQ(stored("g0.6.1"), "1234");
    EXPECT_EQ(stored("g0.0.0.3.0"), "1");
    EXPECT_THAT(stored("g0.0.0.2.4"), StartsWith(R"([{"id":6,"unlocked":true},{"id":7,"unlocked":false})"));
    EXPECT_EQ(stored("g0.0.0.2.5"), R"([{"id":16,"unlocked":true,"isUsed":true,"level":1}])");
    EXPECT_EQ(stored("g0.8.5"), "Ada");
    EXPECT_EQ(stored("g0.11.4"), "1");
    // The stored text must not show the keys in plain form.
    EXPECT_THAT(mSettings->GetString("gH"), AllOf(Not(IsEmpty()), Not(HasSubstr("g0.6.1"))));
}

TEST_F(GameDataTest, FindsANewDayAtLaunch) {
    struct Case {
        int secondsLater;
        bool isNewDay;
    };
    // The first launch is at noon.
    for (const auto [secondsLater, isNewDay] :
         {Case{11 * HOUR, false}, {13 * HOUR, true}, {DAY, true}, {DAY + HOUR, true}, {HOUR - DAY, false}}) {
        *mClock = {};
        Restart([this] { mSettings->Forget("gH"); });
        EXPECT_THAT(TakeCalls(), IsEmpty());
        mClock->MoveWallClock(secondsLater);
        Relaunch();
        // The size is compared with a bool: one call on a new day and none otherwise.
        EXPECT_EQ(TakeCalls().size(), isNewDay) << secondsLater;
        Relaunch();
        EXPECT_THAT(TakeCalls(), IsEmpty());
    }
    // Time that passes while the game goes on running announces no new day here, not even three
    // days of it.
    Away(3 * DAY);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(GameDataTest, RemembersADayThatBeganAtMidnight) {
    // From noon to midnight. Twenty hours later, less the one the clock is set back, it is 19:00
    // on the same day, so a start at exactly 00:00 must count as a known day.
    mClock->Advance(12 * HOUR);
    Restart();
    Relaunch(20 * HOUR);
    mClock->MoveWallClock(-HOUR);
    Relaunch();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(GameDataTest, CountsPlayTimeOnceAndNotWhilePaused) {
    Run(2);
    // Time at scale 0 does not count, nor does the time away.
    Engine::Time::SetScale(0);
    Run(5);
    World().NotifyFocus(false);
    Away(100);
    Relaunch();
    // The focus loss and the relaunch both have a chance to add the session; counted twice, it
    // would come to 4.
    EXPECT_NEAR(Game().GetPlayingTime(), 2, 0.05);
}

TEST_F(GameDataTest, ImportReplacesTheWholeSave) {
    Wallet().AddGold(7);
    MoveToFloor(12);
    Game().CastleGroup().ClaimMine();
    Game().SaveGame();
    const StorageGameData backup = Game().BuildStorageData();
    // Noon in universal time, written with an offset of seven hours.
    EXPECT_EQ(backup.updatedDate, "2024-06-01T19:00:00+07:00");

    Restart([this] { mSettings->Forget("gH"); });
    // The backup has none of these, so an import that merged instead of replacing would leave the
    // cash, hero 9 or a second perk behind.
    GiveCash(500);
    Hero(9).Unlock();
    Hero(2).AddPerk(17);
    ASSERT_TRUE(Game().ImportData(backup.gameData));
    // The first round looks at the running game right after the import, the second at what a
    // relaunch reads back.
    for (int launch = 0; launch < 2; ++launch, Relaunch()) {
        EXPECT_EQ(Wallet().Gold(), 7);
        EXPECT_EQ(Cash(), 0);
        EXPECT_EQ(Game().EnemiesGroup().Floor(), 12);
        EXPECT_EQ(Game().HeroesGroup().HeroUnlockCount(), 1);
        EXPECT_THAT(Hero(2).ListPerksData(), SizeIs(1));
        EXPECT_EQ(Game().CastleGroup().GetTimeRemain(), "01:00:00");
    }
}

TEST_F(GameDataTest, AnImportOutlastsTheNewerCopiesItReplaced) {
    ImportAnOlderBackup();
    for (int launch = 0; launch < 2; ++launch) {
        // The first relaunch puts the import up against the newer copies, and the second checks
        // that they do not return later.
        Relaunch();
        EXPECT_EQ(Wallet().Gold(), 7) << launch;
        EXPECT_EQ(Game().EnemiesGroup().Floor(), 12) << launch;
    }
}

// Another owner of the stored settings may flush them before the game's next save, which moves the copy from before
// the import to the previous place. A crash after that must not undo the import.
TEST_F(GameDataTest, AnImportThatAnotherFlushWroteOutlastsACrash) {
    ImportAnOlderBackup();
    mSettings->SetString("FailedEvents", "[]");
    ASSERT_TRUE(mSettings->Flush());
    // This is the crash: the game gets no notice to save, so only what the other flush wrote is
    // there.
    Restart();
    EXPECT_EQ(Wallet().Gold(), 7);
    EXPECT_EQ(Game().EnemiesGroup().Floor(), 12);
}

TEST_F(GameDataTest, RefusesToImportWhatIsNoSave) {
    Wallet().AddGold(7);
    Game().SaveGame();
    // A refused import must leave both the running game and the stored text as they were.
    const std::string before = mSettings->GetString("gH");
    for (const char* text : {"", "not a save!", "YWJj,YWJj", R"({"data": 3})"})
        EXPECT_FALSE(Game().ImportData(text)) << text;
    EXPECT_EQ(Wallet().Gold(), 7);
    EXPECT_EQ(mSettings->GetString("gH"), before);
}

TEST_F(GameDataTest, ReadsPlainAndEncipheredTexts) {
    // The text is enciphered with the same key table that the game reads, and the flag of
    // GetTextContent asks for it to be deciphered.
    Engine::Resources::ReplaceText("Secret",
                                   Lumafen::GameEncryption(Lumafen::KeyTables::Instance().text).encryptValue("hi"));
    EXPECT_EQ(GameData::GetTextContent("Secret", true), "hi");
    EXPECT_EQ(GameData::GetTextContent("Data/Nothing", false), "");
    EXPECT_TRUE(Logged("Not Found file Data/Nothing"));
}

TEST_F(GameDataTest, KeepsTheTutorialAndTheSettings) {
    TutorialsGroup& tutorials = Game().TutorialsGroup();
    // Finishing one part opens the next: fatality, then upgrade, then adding a hero. Only after
    // the third is the tutorial done.
    EXPECT_TRUE(tutorials.IsInFatality());
    tutorials.DoneFatality();
    EXPECT_TRUE(tutorials.IsInUpgrade());
    tutorials.DoneUpgrade();
    EXPECT_TRUE(tutorials.IsInAddHero() && !tutorials.IsDoneTutorials());
    tutorials.DoneAddHero();

    GameConfigGroup& settings = Game().GameConfigGroup();
    EXPECT_EQ(settings.LastTimeRestore(), GameConfigGroup::NEVER);
    // 754 seconds are 12 minutes and 34 seconds, so a time saved only to the hour or minute would
    // not compare equal.
    const Engine::DateTime restored = mClock->Universal() + std::chrono::seconds(754);
    settings.SetLastTimeRestore(restored);
    settings.SetEnableMusic(false);

    Relaunch(3 * DAY);
    EXPECT_TRUE(Game().TutorialsGroup().IsDoneTutorials());
    EXPECT_FALSE(Game().GameConfigGroup().EnableMusic());
    EXPECT_TRUE(Game().GameConfigGroup().EnableSFX());
    EXPECT_EQ(Game().GameConfigGroup().LastTimeRestore(), restored);
}

// Asks something of every table.
void UseEverything(GameData& game) {
    // These take in an ordinary floor, a boss floor and one beyond the story. Nothing is checked
    // here: the calls only have to come through without failing.
    for (const int floor : {1, 5, 200}) {
        game.EnemiesGroup().MoveToFloor(floor);
        game.EnemiesGroup().GetBaseWave();
        game.EnemiesGroup().GetBaseEliteBossUnlocked(0);
        game.EnemiesGroup().GetFloorRewards();
    }
    // Types and ids run over the edges on purpose, with zero and negative ids among them, since a
    // bad table may leave any reward without its record.
    for (int type = 0; type <= 11; ++type) {
        for (int id = -3; id <= 3; ++id) {
            const RewardInfo granted = LogicAPI::ClaimReward(RewardInfo(type, id, 1));
            granted.GetName();
            granted.GetIcon();
            LogicAPI::GetContentValueReward(granted);
        }
    }
    int slot = 0;
    RewardInfo reward;
    game.WheelData().SpinFree(slot, reward);
    game.EnemiesGroup().OpenChest();
    game.ChickenData().GetChickenRewards();
    game.DailyRewardGroup().ClaimReward();
    game.SlotMachineGroup().createSpinResult(false);
    game.SlotMachineGroup().acquireReward();
    game.SlotMachineGroup().acquireChestReward();
    game.ShopNewGroup().GetRandomHero();
    for (InfoItemShopData* item : game.ShopNewGroup().GetListShopItem())
        item->ClaimReward(0);
    game.CastleGroup().GetCashMine();
    for (FloorData* floor : game.CastleGroup().ListFloor()) {
        floor->Upgrade();
        floor->Finish();
    }
}

TEST_F(GameDataTest, SurvivesAnyOneBadTable) {
    // Records that share an id and lack every array.
    const std::string hollow = R"([{"id": 2, "active": true, "rewardTypes": [5]}, {"id": 2, "active": true}])";
    int tables = 0;
    for (const auto& file : std::filesystem::directory_iterator(Engine::Resources::Root() / "Data")) {
        const std::string path = "Data/" + file.path().stem().string();
        if (path.find("Localization") != std::string::npos)
            continue;
        ++tables;
        // Read from disk before anything is replaced, so that it can be put back and only one
        // table is bad at a time.
        const auto shipped = Engine::Resources::ReadFile(file.path());
        ReinstallWith(path, std::nullopt);
        EXPECT_TRUE(Logged("Not Found file " + path));
        UseEverything(Game());
        ReinstallWith(path, hollow);
        UseEverything(Game());
        ReinstallWith(path, shipped);
        ClearLog();
    }
    // Guards against a loop that found no tables and so tested nothing.
    EXPECT_GT(tables, 20);
}

} // namespace
