/*
 * Handles the sign-in state and the achievement, friend and user requests. The sign-in signals and
 * callback live in one shared Login, whose callback Init() sets and ProcessAuthentication() takes
 * out. The requests pass through RequireUser(), which asks the SDK for its user; a refusal is
 * logged, and a callback hears of it before the request returns. Otherwise the SDK gets the
 * request, with a lambda that hands its answer on to the caller.
 */
#include "services/social/GameServices.h"

#include "engine/base/Log.h"
#include "toolkit/extensions/EventExtension.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Pellbolt;

namespace Utilities::Services::GPGS {
namespace {

constexpr float AUTO_INIT_SECONDS = 1;
constexpr double FULL_PROGRESS = 100;

struct Login {
    Signal<> onSucceeded;
    Signal<> onFailed;
    GameServices::Result mOnUserLogin;
};

// Every start says this, so it is no error.
void LogMissingSdk() {
    Log::Warning("SDK missing. This build has no sign-in for the games services.");
}

} // namespace

Signal<>& GameServices::onUserLoginSucceeded() {
    return Shared<Login>().onSucceeded;
}

Signal<>& GameServices::onUserLoginFailed() {
    return Shared<Login>().onFailed;
}

void GameServices::OnStart() {
    if (mAutoInit)
        CallLater(AUTO_INIT_SECONDS, [] { Init(); });
}

void GameServices::Init(Result onUserLogin) {
    Shared<Login>().mOnUserLogin = onUserLogin;
    // The caller hears false at once, yet the callback stays stored, so a later
    // ProcessAuthentication() calls it again with its own result.
    Raise(onUserLogin, false);
    LogMissingSdk();
}

const LocalUser* GameServices::LocalUser() {
    return IsInitialized() ? &GamesSdk::Instance().User() : nullptr;
}

void GameServices::SignOut() {
    if (IsInitialized())
        LogMissingSdk();
}

void GameServices::ProcessAuthentication(bool success) {
    (success ? onUserLoginSucceeded() : onUserLoginFailed()).Raise();
    // The callback is taken out before it runs, so one that calls Init() keeps the new callback it
    // stores there, and a second result reaches only the signals.
    Raise(std::exchange(Shared<Login>().mOnUserLogin, nullptr), success);
}

bool GameServices::RequireUser(const std::string& failure) {
    if (!IsInitialized())
        Log::Info(failure + ": user is not logged in.");
    return IsInitialized();
}

void GameServices::ShowAchievementsUI() {
    if (RequireUser("Couldn't show achievements UI"))
        GamesSdk::Instance().ShowAchievementsUI();
}

void GameServices::RevealAchievement(const std::string& achievementId, Result callback) {
    ReportAchievementProgress(achievementId, 0, std::move(callback));
}

void GameServices::UnlockAchievement(const std::string& achievementId, Result callback) {
    ReportAchievementProgress(achievementId, FULL_PROGRESS, std::move(callback));
}

void GameServices::ReportAchievementProgress(const std::string& achievementId, double progress, Result callback) {
    if (RequireUser("Failed to report progress for achievement " + achievementId))
        GamesSdk::Instance().ReportProgress(achievementId, progress, [callback](bool done) { Raise(callback, done); });
    else
        Raise(callback, false);
}

void GameServices::ProcessLoadedAchievements(const std::vector<Achievement>& achievements) {
    Log::Info(achievements.empty() ? "No achievements found."
                                   : fmt::format("Got {} achievements.", achievements.size()));
}

void GameServices::LoadFriends(OnUsers callback) {
    // Reads the friends only when it is called, because the SDK's load reports just a bool and the
    // list itself is found in User().
    const auto answer = [callback](bool loaded) {
        Raise(callback, loaded ? GamesSdk::Instance().User().friends : std::vector<UserProfile>{});
    };
    // A list that is already filled is given at once without asking the SDK again. An empty one is
    // loaded at each request, also for a player who has no friends.
    if (!RequireUser("Failed to load friends"))
        answer(false);
    else if (!LocalUser()->friends.empty())
        answer(true);
    else
        GamesSdk::Instance().LoadFriends(answer);
}

void GameServices::LoadUsers(const std::vector<std::string>& userIds, OnUsers callback) {
    const auto answer = [callback](const std::vector<UserProfile>& users) { Raise(callback, users); };
    if (RequireUser("Failed to load users"))
        GamesSdk::Instance().LoadUsers(userIds, answer);
    else
        answer({});
}

} // namespace Utilities::Services::GPGS
