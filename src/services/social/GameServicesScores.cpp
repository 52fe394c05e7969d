/*
 * Loads leaderboard scores one after another, and passes score reports and the leaderboard UI on
 * to the SDK. The public loads fill in a LoadScoreRequest for Request(), which refuses it without
 * a user or puts it at the end of the shared queue. DoNextLoadScoreRequest() takes the front one,
 * and the SDK's answer then calls the caller back and starts the next. The queue therefore moves
 * on only if the SDK answers each load.
 */
#include "services/social/GameServices.h"
#include "toolkit/extensions/EventExtension.h"

#include <deque>

using namespace Engine;
using namespace Pellbolt;

namespace Utilities::Services::GPGS {

// The ranged LoadScores() fills this by position, so a field that is added or moved must be
// changed there too.
struct GameServices::LoadScoreRequest {
    bool useLeaderboardDefault = false;
    bool loadLocalUserScore = false;
    std::string leaderboardId;
    int fromRank = -1;
    int scoreCount = -1;
    TimeScope timeScope = TimeScope::AllTime;
    UserScope userScope = UserScope::FriendsOnly;
    OnScores callback;
};

struct GameServices::ScoreLoads {
    bool mIsLoadingScore = false;
    std::deque<LoadScoreRequest> mLoadScoreRequests;
};

void GameServices::ShowLeaderboardUI() {
    if (RequireUser("Couldn't show leaderboard UI"))
        GamesSdk::Instance().ShowLeaderboardUI();
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardId, Result callback) {
    if (RequireUser("Failed to report score to leaderboard " + leaderboardId))
        GamesSdk::Instance().ReportScore(score, leaderboardId, [callback](bool done) { Raise(callback, done); });
    else
        Raise(callback, false);
}

void GameServices::LoadScores(const std::string& leaderboardId, OnScores callback) {
    Request({.useLeaderboardDefault = true, .leaderboardId = leaderboardId, .callback = std::move(callback)}, "scores");
}

void GameServices::LoadScores(const std::string& leaderboardId, int fromRank, int scoreCount, TimeScope timeScope,
                              UserScope userScope, OnScores callback) {
    Request({false, false, leaderboardId, fromRank, scoreCount, timeScope, userScope, std::move(callback)}, "scores");
}

void GameServices::LoadLocalUserScore(const std::string& leaderboardId, OnScore callback) {
    const auto passFirst = [callback](const std::string& id, const std::vector<Score>& scores) {
        Raise(callback, id, scores.empty() ? nullptr : &scores.front());
    };
    Request({.loadLocalUserScore = true, .leaderboardId = leaderboardId, .callback = passFirst}, "local user's score");
}

void GameServices::Request(LoadScoreRequest request, const std::string& what) {
    if (!RequireUser("Failed to load " + what + " from leaderboard " + request.leaderboardId)) {
        Raise(request.callback, request.leaderboardId, std::vector<Score>{});
        return;
    }
    Shared<ScoreLoads>().mLoadScoreRequests.push_back(std::move(request));
    DoNextLoadScoreRequest();
}

void GameServices::DoNextLoadScoreRequest() {
    ScoreLoads& loads = Shared<ScoreLoads>();
    if (loads.mIsLoadingScore || loads.mLoadScoreRequests.empty())
        return;
    // Set before the SDK is called, so that an answer given during that very call can clear it.
    loads.mIsLoadingScore = true;
    const LoadScoreRequest request = std::move(loads.mLoadScoreRequests.front());
    loads.mLoadScoreRequests.pop_front();

    // Holds its own copy of the request, since the answer may come after this method has returned.
    const auto finish = [request](const std::vector<Score>& scores) {
        Raise(request.callback, request.leaderboardId, scores);
        // Cleared only after the callback: a load requested from inside it is queued but finds the
        // flag set, and starts from the call below when its turn comes.
        Shared<ScoreLoads>().mIsLoadingScore = false;
        DoNextLoadScoreRequest();
    };
    if (request.useLeaderboardDefault) {
        GamesSdk::Instance().LoadScores(request.leaderboardId, finish);
        return;
    }

    Leaderboard wanted;
    wanted.id = request.leaderboardId;
    wanted.userScope = request.userScope;
    wanted.timeScope = request.timeScope;
    // Rank 1 with a count of 10 gives the range {1, 10}; the defaults of -1 leave the range as
    // Leaderboard has it.
    if (request.fromRank > 0 && request.scoreCount > 0)
        wanted.range = {request.fromRank, request.scoreCount};
    GamesSdk::Instance().LoadLeaderboard(
        wanted, [finish, own = request.loadLocalUserScore](bool, const Leaderboard& board) {
            // The player's own score travels as a list of one or none, which LoadLocalUserScore()
            // turns back into a pointer or null.
            if (own)
                finish(board.localUserScore ? std::vector{*board.localUserScore} : std::vector<Score>{});
            else
                finish(board.scores);
        });
}

} // namespace Utilities::Services::GPGS
