/*
 * Declares the data and the abstract calls through which the game reaches the platform's players,
 * scores and achievements. Loading and reporting answer through a callback, while User gives its
 * data directly and the two Show methods report nothing back. A Leaderboard serves as both the
 * request and the answer of LoadLeaderboard.
 */
#pragma once

#include "services/sdk/Sdk.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Pellbolt {

struct UserProfile {
    std::string id;
    std::string userName;
};

// The friends are plain profiles without friends of their own. The list is empty until LoadFriends
// has filled it.
struct LocalUser : UserProfile {
    bool authenticated = false;
    std::vector<UserProfile> friends;
};

struct Score {
    std::string userId;
    std::int64_t value = 0;
    int rank = 0;
};

struct Achievement {
    std::string id;
    double percentCompleted = 0;
};

enum class TimeScope { Today, Week, AllTime };
enum class UserScope { Global, FriendsOnly };

// Which scores of a leaderboard to load and, once loaded, those scores.
struct Leaderboard {
    struct Range {
        int from = 0;
        int count = 0;
    };

    std::string id;
    UserScope userScope = UserScope::Global;
    TimeScope timeScope = TimeScope::AllTime;
    // Left empty when the request names no range, which differs from a Range whose count is 0.
    std::optional<Range> range;
    std::vector<Score> scores;
    // Optional, so that having no score can be told from a score of 0.
    std::optional<Score> localUserScore;
};

// What the game needs of the platform's games services. Its callbacks come on the main thread.
class GamesSdk : public Sdk<GamesSdk> {
public:
    using Result = std::function<void(bool)>;

    static std::unique_ptr<GamesSdk> Open();

    virtual const LocalUser& User() const = 0;
    // Into the local user.
    virtual void LoadFriends(Result onDone) = 0;
    // The callback gets a list and no success flag, so an empty list does not tell why it is
    // empty. LoadScores works the same way.
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(const std::vector<UserProfile>&)> onDone) = 0;

    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, Result onDone) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Result onDone) = 0;
    virtual void LoadScores(const std::string& leaderboardId,
                            std::function<void(const std::vector<Score>&)> onDone) = 0;
    // The request is const and stays as it was; the scores arrive in the Leaderboard given to the
    // callback, next to the flag for success.
    virtual void LoadLeaderboard(const Leaderboard& wanted, std::function<void(bool, const Leaderboard&)> onDone) = 0;
};

} // namespace Pellbolt
