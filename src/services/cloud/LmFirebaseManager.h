#pragma once

#include "services/PersistentService.h"
#include "services/cloud/LmFirebaseAnalytics.h"
#include "services/cloud/LmFirebaseAuth.h"
#include "services/cloud/LmFirebaseDatabase.h"
#include "services/cloud/LmFirebaseStorage.h"

namespace Utilities::Services::LmFirebase {

// The game's door to the cloud service. Events logged before it has started wait in a queue, which the component
// stores as the app pauses or quits.
class LmFirebaseManager : public Pellbolt::PersistentService<LmFirebaseManager> {
public:
    using Result = std::function<void(bool)>;

    static constexpr const char* NAME = "LmFirebaseManager";
    static constexpr const char* FAILED_EVENTS = "FailedEvents";

    static LmFirebaseAuth& auth() { return LmFirebaseAuth::Instance(); }
    static LmFirebaseAnalytics& analytics() { return LmFirebaseAnalytics::Instance(); }
    static LmFirebaseStorage& storage() { return LmFirebaseStorage::Instance(); }
    static LmFirebaseDatabase& database() { return LmFirebaseDatabase::Instance(); }

    // Whether Init was called, whatever came of it.
    static bool initialized();
    static bool authenticated() { return false; }
    static const std::string& userId();
    static const std::string& userName();
    static bool isLogged() { return !userId().empty(); }

    // A second call does nothing, and never answers.
    static void Init(Result onFinished);
    static void SigninAnonymously(Result onFinished);
    static void SetUser(const std::string& id, const std::string& name);
    static void SetUserProperty(const std::string& property, const std::string& value);

    // True when the event was handed to the analytics, false when it was queued or dropped.
    static bool LogEvent(const std::string& name, std::same_as<bool> auto needLogin) {
        return Log(name, {}, needLogin);
    }
    // With one name and a text or a number, or with a list of each.
    template <class Names, class Values>
    static bool LogEvent(const std::string& name, const Names& paramNames, const Values& values, bool needLogin) {
        return Log(name, Pellbolt::MakeParameters(paramNames, values), needLogin);
    }

    static void CheckConnection(Result onConnected);
    static void DownloadFile(const Pellbolt::SavedFileDefinition& file, std::function<void(const std::string&)> found,
                             Engine::Action notFound, Engine::Action failed);

    // Calls back on the main thread once the task has completed.
    static Pellbolt::Task WaitTask(Pellbolt::Task task, Engine::Action onFinished);

private:
    static bool Log(const std::string& name, const Pellbolt::EventParameters& parameters, bool needLogin);

    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};

} // namespace Utilities::Services::LmFirebase
