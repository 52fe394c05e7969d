/*
 * Checks the player ranking over HTTP, with a local server in the role of the account server.
 * Fetch sends the player's progress, and its callback stores the rank, the percentage beaten and
 * the milestone to reward. The server address has to be set before the game starts, and requests
 * and replies are enciphered with the account key table.
 */
#include "core/save/GameEncryption.h"
#include "core/settings/Hosts.h"
#include "core/settings/KeyTables.h"
#include "support/GameTest.h"
#include "support/HttpServer.h"

using namespace Lumafen;
using namespace Pellbolt;
using namespace testing;

namespace {

class RankingTest : public GameTest {
protected:
    void BeforeGameStarts() override { Hosts::Instance().accountServer = mServer.Url(); }

    static std::string Enciphered(const std::string& text) {
        return GameEncryption(KeyTables::Instance().account).encryptValue(text);
    }

    void Fetch(int floor) {
        Game().UserData().fetchUserRank(floor, [this](int rank, int beat, const TopRankMilestone* milestone) {
            mMilestone = milestone;
            mAnswers.emplace_back(rank, beat);
            return true;
        });
    }

    HttpServer mServer;
    std::vector<std::pair<int, int>> mAnswers;
    const TopRankMilestone* mMilestone = nullptr;
};

TEST_F(RankingTest, PostsProgressAndHandsOutEachMilestoneOnce) {
    mServer.Answer(Enciphered(R"({"code": "0", "result": {"id": "77", "rank": "10", "total": "1000"}})"));
    Wallet().AddGold(5);
    Fetch(12);
    ASSERT_TRUE(AwaitOutside([this] { return mAnswers.size() == 1; }));
    // No account exists yet, so the message starts with user id 0, followed by floor 12 and the 5
    // gold.
    EXPECT_THAT(mServer.Requests(), ElementsAre(FieldsAre("POST", "/pellbolt/pb_api/api/user/update_account.php",
                                                          Engine::EncodeForm({{"data", Enciphered("0---12-0-5-0")}}))));
    // Rank 10 of 1000 is the top 1 percent, so 99 percent are beaten.
    EXPECT_THAT(mAnswers, ElementsAre(Pair(10, 99)));
    EXPECT_EQ(Game().UserData().getUserId(), 77);
    EXPECT_EQ(mMilestone->PercentageMilestone, 1);

    const auto takeAndAskAgain = [this] {
        // Flushing marks a milestone as taken: the 1 percent one gives way to rank 10, and then
        // none is left.
        Game().UserData().flushUserRanking(mMilestone);
        mAnswers.clear();
        Fetch(12);
        return AwaitOutside([this] { return !mAnswers.empty(); });
    };
    ASSERT_TRUE(takeAndAskAgain());
    EXPECT_EQ(mMilestone->Rank, 10);
    ASSERT_TRUE(takeAndAskAgain());
    EXPECT_EQ(mMilestone, nullptr);
}

TEST_F(RankingTest, OnlyTheLatestRequestWaitsItsTurn) {
    mServer.Answer(Enciphered(R"({"code": "0", "result": {"id": "7", "rank": "9000", "total": "9000"}})"));
    for (const int floor : {1, 2, 3})
        Fetch(floor);
    // Floor 1 goes out at once and floor 3 replaces the waiting floor 2, hence two answers. The
    // second message already carries id 7 from the first reply.
    ASSERT_TRUE(AwaitOutside([this] { return mAnswers.size() == 2; }));
    EXPECT_EQ(mServer.Requests().at(1).body, Engine::EncodeForm({{"data", Enciphered("7---3-0-0-0")}}));
}

TEST_F(RankingTest, ABadReplyChangesNothing) {
    mServer.NeverAnswer();
    Fetch(1);
    // The last reply has a total of 0, from which no percentage can be worked out.
    for (const char* reply :
         {"", "<html>", R"({"code": "0"})", R"({"code": "1", "result": {"id": "7", "rank": "1", "total": "9"}})",
          R"({"code": "0", "result": {"id": "7", "rank": "1", "total": "0"}})"})
        Game().UserData().onUserRankUpdateResult(reply);
    EXPECT_FALSE(Game().UserData().isUserCreated());
    EXPECT_THAT(mAnswers, IsEmpty());
}

TEST_F(RankingTest, ShortensANameByCharacters) {
    Game().UserData().getDataById<StringData>(UserData::ID_USER_NAME)->setValue("Nguyễn Thị Ánh");
    // Six characters and three dots make up the 9. The full name has 14 characters but more than
    // 15 bytes in UTF-8, so counting bytes would cut it in the next check.
    EXPECT_EQ(Game().UserData().getUserShortName(9), "Nguyễn...");
    EXPECT_EQ(Game().UserData().getUserShortName(15), "Nguyễn Thị Ánh");
}

} // namespace
