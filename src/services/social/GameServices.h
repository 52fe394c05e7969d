/*
 * Offers one static front to the games SDK for signing in, reporting progress and scores, and
 * loading users, friends and score lists. A refused request that has a callback still answers it:
 * a Result gets false, a list comes empty and a single score is null. Score loads wait in a shared
 * queue, while the other requests go straight to the SDK.
 */
#pragma once

#include "engine/base/Signal.h"
#include "services/PersistentService.h"
#include "services/sdk/GamesSdk.h"

namespace Utilities::Services::GPGS {

// The platform's leaderboards, achievements and friends. The game is built without their sign-in, and every request
// is refused while nobody is signed in.
class GameServices : public Pellbolt::PersistentService<GameServices> {
public:
    using Result = std::function<void(bool)>;
    using OnUsers = std::function<void(const std::vector<Pellbolt::UserProfile>&)>;
    using OnScores = std::function<void(const std::string& leaderboardId, const std::vector<Pellbolt::Score>&)>;
    using OnScore = std::function<void(const std::string& leaderboardId, const Pellbolt::Score*)>;

    enum class LeaderboardTimeSpan { Daily = 1, Weekly = 2, AllTime = 3 };
    // The numbers equal Android's Gravity flags, so they must not be renumbered.
    enum class Gravity { Top = 48, Bottom = 80, Left = 3, Rgith = 5, CenterHorizontal = 1 };

    static constexpr const char* NAME = "GameServices";

    static Engine::Signal<>& onUserLoginSucceeded();
    static Engine::Signal<>& onUserLoginFailed();

    static void Init(Result onUserLogin = {});
    // Read from the SDK at each call and not remembered here, so the answer can change between two
    // calls.
    static bool IsInitialized() { return Pellbolt::GamesSdk::Instance().User().authenticated; }
    // Null unless signed in.
    static const Pellbolt::LocalUser* LocalUser();
    static void SignOut();
    static void ProcessAuthentication(bool success);

    static void ShowAchievementsUI();
    static void RevealAchievement(const std::string& achievementId, Result callback = {});
    static void UnlockAchievement(const std::string& achievementId, Result callback = {});
    // Progress is in percent: RevealAchievement() passes 0 and UnlockAchievement() passes 100.
    static void ReportAchievementProgress(const std::string& achievementId, double progress, Result callback = {});
    static void ProcessLoadedAchievements(const std::vector<Pellbolt::Achievement>& achievements);

    static void LoadFriends(OnUsers callback);
    static void LoadUsers(const std::vector<std::string>& userIds, OnUsers callback);

    static void ShowLeaderboardUI();
    static void ShowLeaderboardUI(const std::string& /*leaderboardId*/, LeaderboardTimeSpan /*timeScope*/) {
        ShowLeaderboardUI();
    }
    static void ReportScore(std::int64_t score, const std::string& leaderboardId, Result callback = {});
    // Loads run one at a time, in the order asked for.
    static void LoadScores(const std::string& leaderboardId, OnScores callback);
    // The range counts only if fromRank and scoreCount are both above 0; otherwise the default
    // range of Leaderboard stays.
    static void LoadScores(const std::string& leaderboardId, int fromRank, int scoreCount,
                           Pellbolt::TimeScope timeScope, Pellbolt::UserScope userScope, OnScores callback);
    // The score pointer is null without a user or a score. It points into a list that need not
    // outlive the callback, so copy what must be kept.
    static void LoadLocalUserScore(const std::string& leaderboardId, OnScore callback);

    // Read once, in OnStart(), so it has to be set before then.
    bool mAutoInit = false;
    bool mEnableSavedGame = false;
    bool mEnableDebugLog = false;
    Gravity mPopupGravity = Gravity::Top;

private:
    struct LoadScoreRequest;
    struct ScoreLoads;

    // Without a signed-in user, logs what could not be done.
    static bool RequireUser(const std::string& failure);
    static void Request(LoadScoreRequest request, const std::string& what);
    static void DoNextLoadScoreRequest();

    void OnStart() override;
};

} // namespace Utilities::Services::GPGS
