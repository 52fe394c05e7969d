#include "services/social/FBManager.h"
#include "services/social/GameServices.h"
#include "services/standins/online/GamesStandIn.h"
#include "services/standins/online/SocialStandIn.h"
#include "support/WorldTest.h"

using namespace Pellbolt;
using namespace testing;
using Utilities::Services::GPGS::GameServices;

namespace {

struct AnsweringSocial : StandIns::SocialStandIn {
    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(const LoginResult*)> onResult) override {
        // Answers within the call, so any delay seen by the test comes from FBManager. The pointer
        // is to this object's own member.
        onResult(&result);
    }

    LoginResult result;
};

struct SignedInGames : StandIns::GamesStandIn {
    SignedInGames() { mUser.authenticated = true; }

    void LoadLeaderboard(const Leaderboard& wanted, std::function<void(bool, const Leaderboard&)> onDone) override {
        asked.push_back(wanted);
        answer = onDone;
    }

    void Answer() {
        // A copy, because the callback may bring another request, and growing the list would move
        // its elements.
        Leaderboard board = asked.back();
        board.scores = {{"rival", 9}, {"me", 5}};
        board.localUserScore = board.scores.back();
        // Emptied before the call, not after: the callback may start the next request, whose new
        // callback must not be wiped out.
        std::exchange(answer, nullptr)(true, board);
    }

    std::vector<Leaderboard> asked;
    std::function<void(bool, const Leaderboard&)> answer;
};

using SocialTest = WorldTest;

} // namespace

TEST_F(SocialTest, TheStandInsSignNobodyIn) {
    FBManager::getInstance().logIn([] { ADD_FAILURE(); });
    Step(20);
    EXPECT_FALSE(FBManager::getInstance().isLogin());

    std::vector<bool> answers;
    const auto note = [&](bool done) { answers.push_back(done); };
    GameServices::onUserLoginSucceeded().Add([] { ADD_FAILURE(); });
    GameServices::Init(note);
    GameServices::UnlockAchievement("cup", note);
    GameServices::ReportScore(1, "floors", note);
    GameServices::LoadFriends([&](const auto& friends) { note(!friends.empty()); });
    // The pointer turns into a bool, so a null score is noted as false.
    GameServices::LoadLocalUserScore("floors", [&](const std::string&, const Score* score) { note(score); });
    // No frame has run since the calls, so all five must have answered at once.
    EXPECT_EQ(answers, std::vector<bool>(5, false));
    EXPECT_TRUE(Logged("SDK missing"));
    EXPECT_TRUE(Logged("Failed to load local user's score from leaderboard floors: user is not logged in."));
}

TEST_F(SocialTest, ALoginWaitsForTheSdkAndCallsBackOnlyOnAGoodResult) {
    // The failing rows each differ from the good first one in a single field: the error, the flag
    // or the token.
    const std::vector<std::pair<LoginResult, int>> cases{
        {{"", false, "token"}, 1}, {{"error", false, "token"}, 0}, {{"", true, "token"}, 0}, {{"", false, ""}, 0}};
    for (const auto& [result, expected] : cases) {
        Restart();
        SocialSdk::Install<AnsweringSocial>().result = result;
        int logins = 0;
        FBManager::getInstance().logIn([&] { ++logins; });
        EXPECT_EQ(logins, 0);
        Step(20);
        EXPECT_EQ(logins, expected);
    }
}

TEST_F(SocialTest, ScoresLoadOneRequestAtATime) {
    SignedInGames& games = GamesSdk::Install<SignedInGames>();
    std::vector<std::string> answers;
    const auto note = [&](const std::string& id, const std::vector<Score>& scores) {
        answers.push_back(id + scores[0].userId);
    };
    GameServices::LoadScores("a:", 0, 10, TimeScope::Week, UserScope::Global, note);
    GameServices::LoadScores("b:", 3, 10, TimeScope::Week, UserScope::Global, note);
    GameServices::LoadLocalUserScore("c:", [&](const std::string& id, const Score* score) { note(id, {*score}); });
    for (std::size_t running = 1; running <= 3; ++running) {
        // All three were requested up front, yet the next one goes out only when the one before is
        // answered.
        ASSERT_EQ(games.asked.size(), running);
        // Only the second request starts past the top, at 3, and so only it carries a range.
        EXPECT_EQ(games.asked.back().range.has_value(), running == 2);
        games.Answer();
    }
    // The first two note the top score, "rival"; the last gets the local user's own, "me".
    EXPECT_THAT(answers, ElementsAre("a:rival", "b:rival", "c:me"));
}
