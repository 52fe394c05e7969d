/*
 * Starts the cloud service, keeps early analytics events until they can be sent, and wraps sign-in
 * and downloads in callbacks. The static methods and the component's pause and quit handlers share
 * one Session. Init adopts the events stored by an earlier run, waits for the dependency check,
 * then starts the analytics and replays the queue. If the check fails, events go on queueing and
 * are stored for a later start.
 */
#include "services/cloud/LmFirebaseManager.h"

#include "engine/device/Device.h"
#include "services/cloud/AnalyticEvent.h"
#include "services/cloud/LmFirebaseCrashlytics.h"
#include "toolkit/json/JsonHelper.h"
#include "toolkit/scheduler/WaitUtil.h"
#include "toolkit/text/StringExtension.h"

#include <algorithm>
#include <ranges>
#include <utility>

using namespace Engine;
using namespace Pellbolt;

namespace Utilities::Services::LmFirebase {
namespace {

struct Session {
    bool initialized = false;
    std::string userId;
    std::string userName;
    std::vector<AnalyticEvent> mFailedEvents; // the oldest first
};

// Done once, before anything can write over them.
void AdoptStoredEvents() {
    const std::string text = Device::GetSettings().GetString(LmFirebaseManager::FAILED_EVENTS);
    if (text.empty())
        return;
    // Events may have been queued before Init. The stored ones are older, so they go in front:
    // stored a, b and queued c give a, b, c.
    std::vector<AnalyticEvent>& queue = Shared<Session>().mFailedEvents;
    if (const auto stored = JsonHelper::GetJsonList<AnalyticEvent>(text))
        queue.insert(queue.begin(), stored->begin(), stored->end());
}

// Flushes, since the game's own save may have been written already, or have nothing to write. The settings write
// nothing for a text that they hold already, but an empty queue where none is stored would be a new key: a start
// that changes nothing must write nothing, since every write moves the current copy over the previous one.
void StoreEvents() {
    // Before Init the stored events have not been adopted, and writing the queue now would replace
    // them.
    if (!Shared<Session>().initialized)
        return;
    StoredSettings& settings = Device::GetSettings();
    const std::vector<AnalyticEvent>& queue = Shared<Session>().mFailedEvents;
    if (queue.empty() && settings.GetString(LmFirebaseManager::FAILED_EVENTS).empty())
        return;
    settings.SetString(LmFirebaseManager::FAILED_EVENTS, JsonHelper::ListToJson(queue));
    settings.Flush();
}

// Empties the queue before sending and sends from its end, so a, b, c go out as c, b, a. The final
// StoreEvents writes the emptied queue over the stored text, or the next start would send the same
// events again.
void ReplayEvents() {
    const std::vector<AnalyticEvent> queue = std::exchange(Shared<Session>().mFailedEvents, {});
    for (const AnalyticEvent& event : std::views::reverse(queue))
        LmFirebaseManager::analytics().LogEvent(event.name, event.Parameters());
    StoreEvents();
}

// The task gives its fault only as text, so the kind is read from the wording, whatever its case:
// "Object does not exist" matches through "not exist".
bool MeansNoSuchFile(std::string_view fault) {
    const std::string error = StringExtension::ToLower(fault);
    return error.find("not found") != std::string::npos || error.find("not exist") != std::string::npos;
}

} // namespace

bool LmFirebaseManager::initialized() {
    return Shared<Session>().initialized;
}

const std::string& LmFirebaseManager::userId() {
    return Shared<Session>().userId;
}

const std::string& LmFirebaseManager::userName() {
    return Shared<Session>().userName;
}

void LmFirebaseManager::Init(Result onFinished) {
    // The flag is set before the check has an answer, and stays set if the service turns out to be
    // unavailable.
    if (std::exchange(Shared<Session>().initialized, true))
        return;
    AdoptStoredEvents();
    WaitTask(CloudSdk::Instance().CheckAndFixDependencies(), [onFinished] {
        if (!CloudSdk::Instance().IsAvailable()) {
            Raise(onFinished, false);
            return;
        }
        // Has to come before ReplayEvents: the analytics ignore events until they are initialised,
        // and the replay has by then taken them out of the queue.
        analytics().Initialize();
        auth().Initialize();
        // Raised before the replay, so events that the callback logs are sent ahead of the queued
        // ones.
        Raise(onFinished, true);
        ReplayEvents();
        CloudSdk::Instance().OpenDefaultApp();
    });
}

void LmFirebaseManager::SigninAnonymously(Result onFinished) {
    const Task task = auth().SigninAnonymouslyAsync();
    WaitTask(task, [task, onFinished] {
        if (task.IsFaulted())
            Engine::Log::Error(task.Error());
        const bool succeeded = !task.IsFaulted() && !task.IsCanceled();
        // The database and the storage are initialised only after a sign-in that neither faulted
        // nor was cancelled; the caller hears the result after that.
        if (succeeded) {
            database().Initialize();
            storage().Initialize();
        }
        Raise(onFinished, succeeded);
    });
}

// Ignored before Init. A non-empty id is what makes isLogged true, and the same id goes to both
// the analytics and the crash reports.
void LmFirebaseManager::SetUser(const std::string& id, const std::string& name) {
    if (!initialized())
        return;
    Shared<Session>().userId = id;
    Shared<Session>().userName = name;
    analytics().SetUserId(id);
    SetUserProperty("username", name);
    LmFirebaseCrashlytics::SetUserId(id);
}

void LmFirebaseManager::SetUserProperty(const std::string& property, const std::string& value) {
    analytics().SetUserProperty(property, value);
}

bool LmFirebaseManager::Log(const std::string& name, const EventParameters& parameters, bool needLogin) {
    if (needLogin && isLogged())
        return false;
    // Asks whether the analytics have started, not whether Init was called, so events logged
    // during the dependency check or after it failed are queued too.
    if (!analytics().initialized()) {
        Shared<Session>().mFailedEvents.emplace_back(name, parameters);
        return false;
    }
    analytics().LogEvent(name, parameters);
    return true;
}

// Before Init the answer is false at once. After it, an answer comes only if the database calls
// back, and is then true.
void LmFirebaseManager::CheckConnection(Result onConnected) {
    if (initialized())
        database().CheckOnline([onConnected] { Raise(onConnected, true); });
    else
        Raise(onConnected, false);
}

void LmFirebaseManager::DownloadFile(const SavedFileDefinition& file, std::function<void(const std::string&)> found,
                                     Action notFound, Action failed) {
    if (!initialized()) {
        Raise(failed);
        return;
    }
    // Raises one of the three callbacks. A cancelled task counts as failed, and so does a fault
    // whose text does not speak of a missing file.
    const auto onAnswer = [found, notFound, failed](const Task& task, const std::string& content) {
        if (!task.IsFaulted() && !task.IsCanceled())
            Raise(found, content);
        else
            Raise(task.IsFaulted() && MeansNoSuchFile(task.Error()) ? notFound : failed);
    };
    storage().DownloadBytes(onAnswer, file);
}

// Waits for completion alone, so the action must itself look for a fault or a cancellation, as
// SigninAnonymously does. The same task is returned for callers that want to follow it.
Task LmFirebaseManager::WaitTask(Task task, Action onFinished) {
    WaitUtil::Start([task] { return task.IsCompleted(); }, VoidDelegate([onFinished] { Raise(onFinished); }));
    return task;
}

void LmFirebaseManager::OnAppPause(bool paused) {
    // A paused mobile app can be ended without a quit event, so this may be the last chance to
    // store the queue.
    if (paused)
        StoreEvents();
}

void LmFirebaseManager::OnAppQuit() {
    StoreEvents();
}

} // namespace Utilities::Services::LmFirebase
