/*
 * Exercises the cloud side of GameInitializer against a fake online port: sign-in, the wait for
 * remote settings, download, backup and the comparison of two saves. The fake answers sign-in and
 * connection checks at once but only records a transfer with its callbacks, so the test decides
 * when and how it ends. The fixture wires the fake in and sets the test user before the game
 * starts. Outcomes reach mResults through mNote in the order they are reported.
 */
#include "core/settings/DevSetting.h"
#include "engine/json/Json.h"
#include "game/ports/OnlinePort.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Pellbolt;
using namespace testing;

namespace {

// A cloud that signs everyone in, and leaves its transfers for the test to finish.
struct FakeOnline : OnlinePort {
    void InitCloud(Result onFinished) override { onFinished(true); }
    void SigninAnonymously(Result onFinished) override { onFinished(true); }
    void StopWaitingForRemoteConfig() override { waitsForConfig = false; }
    bool IsStorageReady() const override { return true; }
    void CheckConnection(Result onConnected) override { onConnected(connected); }
    void DownloadFile(const SavedFileDefinition& file, FoundFile onFound, Engine::Action onNotFound,
                      Engine::Action onFailed) override {
        transfers.push_back(file.GetStorageLocation("get") + " " + file.metaData);
        // The callbacks are kept past this call and overwritten by the next download, so a test
        // has to finish one transfer before it starts to rely on another.
        found = onFound;
        notFound = onNotFound;
        failed = onFailed;
    }
    void UploadBytes(const std::string& text, Result onFinished, const SavedFileDefinition& file) override {
        transfers.push_back(file.GetStorageLocation("put"));
        content = text;
        uploaded = onFinished;
    }

    bool waitsForConfig = true;
    bool connected = true;
    std::vector<std::string> transfers;
    std::string content;
    FoundFile found;
    Engine::Action notFound;
    Engine::Action failed;
    Result uploaded;
};

class GameInitializerTest : public GameTest {
protected:
    void BeforeGameStarts() override {
        mOnline = &OnlinePort::Wire<FakeOnline>();
        Lumafen::DevSetting::instance().profile.testUserId = "u1";
        Lumafen::DevSetting::instance().profile.testUserName = "Ada";
    }

    static GameInitializer& Initializer() { return GameInitializer::Instance(); }

    FakeOnline* mOnline = nullptr;
    std::vector<bool> mResults;
    const GameInitializer::Result mNote = [this](bool result) { mResults.push_back(result); };
};

TEST_F(GameInitializerTest, StartsOnceAndTurnsASecondInitializerAway) {
    const Handle<GameInitializer> second = &Scene().Spawn("Second", &GameInitializer::Build);
    Initializer().Init();
    // The wait for remote settings is still on at 4.9 seconds and given up by 5.1, which pins the
    // limit at about five.
    Run(4.9);
    EXPECT_FALSE(second);
    EXPECT_EQ(Initializer().LoggedUserName(), "Ada");
    EXPECT_TRUE(mOnline->waitsForConfig);
    Run(0.2);
    EXPECT_FALSE(mOnline->waitsForConfig);
}

TEST_F(GameInitializerTest, ShipsWithTheCloudOff) {
    Initializer().DownloadCloudGameData(mNote);
    Initializer().BackupGameData(mNote);
    EXPECT_THAT(mResults, ElementsAre(false, false));
    EXPECT_FALSE(Initializer().CanBackup() || Initializer().CanRestore());
    EXPECT_THAT(mOnline->transfers, IsEmpty());
}

TEST_F(GameInitializerTest, ReportsEachOutcomeOfADownload) {
    Initializer().cloudEnabled = true;
    mOnline->connected = false;
    Initializer().DownloadCloudGameData(mNote);
    mOnline->connected = true;
    Initializer().DownloadCloudGameData(mNote);
    // The second request is still in flight, so this one starts no transfer of its own. The five
    // requests of this test produce four results.
    Initializer().DownloadCloudGameData(mNote);
    EXPECT_THAT(mOnline->transfers, ElementsAre(R"(get/android_users/u1.json userId=u1\userName=Ada)"));
    mOnline->failed();
    EXPECT_FALSE(Initializer().CanRestore());

    Initializer().DownloadCloudGameData(mNote);
    // A missing cloud file counts as a success: the result is true, and data with the user id
    // Unknown takes the place of the download.
    mOnline->notFound();
    EXPECT_EQ(Initializer().DownloadedData()->userId, "Unknown");
    Initializer().DownloadCloudGameData(mNote);
    mOnline->found(R"({"gameData": "save", "comparisonData": {"playerLevel": 3}})");
    EXPECT_EQ(Initializer().DownloadedData()->gameData, "save");
    EXPECT_THAT(mResults, ElementsAre(false, false, true, true));
    EXPECT_FALSE(Initializer().CanBackup());
}

TEST_F(GameInitializerTest, BacksUpOnlyToTheSavesOwnAccount) {
    Initializer().cloudEnabled = true;
    Game().GameConfigGroup().SetStorageAccount("someone else", "");
    // A save tied to another account is refused, while one with an empty account may go up and is
    // tied to u1 by the end.
    Initializer().BackupGameData(mNote);
    Game().GameConfigGroup().SetStorageAccount("", "");
    Game().SaveGame();
    Initializer().BackupGameData(mNote);
    // The upload is unfinished until uploaded is called, and no further backup is offered
    // meanwhile.
    EXPECT_FALSE(Initializer().CanBackup());
    mOnline->uploaded(true);
    EXPECT_THAT(mResults, ElementsAre(false, true));
    EXPECT_EQ(Json::Read<StorageGameData>(mOnline->content)->gameData, mSettings->GetString("gH"));
    EXPECT_EQ(Game().GameConfigGroup().StorageUserId(), "u1");
}

TEST(StorageGameDataTest, AUserIdCannotLeaveItsFolder) {
    // Each of these would point the path at another folder or leave the file without a name, so no
    // path is built.
    for (const char* id : {"", "..", "a/b", "a\\b"})
        EXPECT_FALSE(GameInitializer::BuildStorageFilePath(id, "Ada")) << id;
}

TEST(StorageGameDataTest, TheFirstCounterThatDiffersDecidesWhichIsNewer) {
    const StorageGameData stars{.comparisonData = {.totalCollectedStars = 1}};
    const StorageGameData missions{.comparisonData = {.totalMissionCompleted = 9}};
    const StorageGameData rich{.comparisonData = {.totalMissionCompleted = 9, .gold = 9}};
    // One star outweighs nine missions because stars are compared first. With equal missions, nine
    // more gold does not make a save newer.
    EXPECT_TRUE(stars.IsNewerThan(&missions));
    EXPECT_FALSE(missions.IsNewerThan(&stars));
    EXPECT_FALSE(rich.IsNewerThan(&missions));
}

} // namespace
