#pragma once

#include "services/sdk/GamesSdk.h"

namespace Pellbolt::StandIns {

// Games services at which nobody is signed in, so that every request fails or finds nothing.
class GamesStandIn : public GamesSdk {
public:
    const LocalUser& User() const override { return mUser; }
    void LoadFriends(Result onDone) override { onDone(false); }
    void LoadUsers(const std::vector<std::string>& /*ids*/,
                   std::function<void(const std::vector<UserProfile>&)> onDone) override {
        onDone({});
    }

    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
    void ReportProgress(const std::string& /*achievementId*/, double /*progress*/, Result onDone) override {
        onDone(false);
    }
    void ReportScore(std::int64_t /*score*/, const std::string& /*leaderboardId*/, Result onDone) override {
        onDone(false);
    }
    void LoadScores(const std::string& /*leaderboardId*/,
                    std::function<void(const std::vector<Score>&)> onDone) override {
        onDone({});
    }
    void LoadLeaderboard(const Leaderboard& wanted, std::function<void(bool, const Leaderboard&)> onDone) override {
        onDone(false, wanted);
    }

protected:
    LocalUser mUser;
};

} // namespace Pellbolt::StandIns
