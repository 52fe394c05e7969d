/*
 * Moves the save's record between the game and the cloud for the signed-in user. A sign-in sets
 * the user's id and asks for a download; its result is kept in mDownloadedData, which a later
 * backup compares with the local record before it uploads. CloudFile gates both directions, and a
 * flag for each lets one request of a kind run at a time.
 */
#include "core/debug/Debug.h"
#include "core/settings/DevSetting.h"
#include "game/ports/OnlinePort.h"
#include "game/state/GameData.h"
#include "game/state/GameInitializer.h"
#include "game/state/player/GameConfigGroup.h"
#include "toolkit/extensions/EventExtension.h"

using namespace Engine;
using namespace Lumafen;
using Utilities::EventExtension::Raise;

namespace Pellbolt {
namespace {

struct CloudSignals {
    Signal<> downloaded;
    Signal<> signedIn;
};

} // namespace

Signal<>& GameInitializer::onDownloadedData() {
    return Shared<CloudSignals>().downloaded;
}

Signal<>& GameInitializer::onSignedIn() {
    return Shared<CloudSignals>().signedIn;
}

void GameInitializer::OnLoggedGPGS() {
    AdoptSignedInUser();
    // Raised once the id is set, though the download may still be under way.
    onSignedIn().Raise();
}

void GameInitializer::AdoptSignedInUser() {
    mLoggedUserId = DevSetting::instance().profile.testUserId;
    mLoggedUserName = DevSetting::instance().profile.testUserName;
    // CloudFile builds the path from the id, so the id must be set by now.
    DownloadCloudGameData();
}

std::optional<SavedFileDefinition> GameInitializer::BuildStorageFilePath(const std::string& userId,
                                                                         const std::string& userName) {
    // The id becomes a file name, u1 giving u1.json, so separators are refused, and so is ".."
    // anywhere, even in a..b.
    if (userId.empty() || userId.find_first_of("/\\") != std::string::npos || userId.find("..") != std::string::npos)
        return std::nullopt;
    return SavedFileDefinition("android_users", userId + ".json", {{"userId", userId}, {"userName", userName}});
}

std::optional<SavedFileDefinition> GameInitializer::CloudFile() const {
    if (!cloudEnabled || !OnlinePort::Instance().IsStorageReady())
        return std::nullopt;
    return BuildStorageFilePath(mLoggedUserId, mLoggedUserName);
}

void GameInitializer::DownloadCloudGameData(Result onFinished) {
    const auto file = CloudFile();
    if (!file) {
        Raise(onFinished, false);
        return;
    }
    // Only EndDownload clears this flag, so each answer of the port has to end there, or no later
    // download would start.
    if (std::exchange(mDownloading, true))
        return;
    OnlinePort::Instance().CheckConnection(Guarded(this, [=, this](bool connected) {
        if (connected)
            Download(*file, onFinished);
        else
            EndDownload(std::nullopt, onFinished);
    }));
}

void GameInitializer::Download(const SavedFileDefinition& file, const Result& onFinished) {
    // [=] copies onFinished itself, not the reference to it, so it is still there when the answer
    // comes late.
    const auto found = [=, this](const std::string& text) {
        EndDownload(Json::Read<StorageGameData>(text).value_or(StorageGameData{}), onFinished);
        Debug::Log("Found file in cloud");
    };
    const auto notFound = [=, this] {
        EndDownload(StorageGameData{}, onFinished);
        Debug::Log("File is not existed in cloud, that means this is new user");
    };
    const auto failed = [=, this] {
        EndDownload(std::nullopt, onFinished);
        Debug::Log("Cannot connect to firebase");
    };
    OnlinePort::Instance().DownloadFile(file, Guarded(this, found), Guarded(this, notFound), Guarded(this, failed));
}

void GameInitializer::EndDownload(std::optional<StorageGameData> record, const Result& onFinished) {
    mDownloading = false;
    if (!record) {
        Raise(onFinished, false);
        return;
    }
    // Stored before the callbacks, which may read DownloadedData(). A failed download returns
    // above and leaves the earlier record in place.
    mDownloadedData = std::move(record);
    Raise(onFinished, true);
    onDownloadedData().Raise();
}

bool GameInitializer::MayUpload(const StorageGameData& local) const {
    const std::string& owner = GameData::Instance()->GameConfigGroup().StorageUserId();
    // A save tied to account a is not uploaded while b is signed in; one tied to no account passes
    // the owner test.
    return CloudFile() && (owner.empty() || owner == mLoggedUserId) && local.IsNewerThan(DownloadedData());
}

bool GameInitializer::CanBackup() const {
    return !mBackingUp && MayUpload(GameData::Instance()->BuildStorageData());
}

void GameInitializer::BackupGameData(Result onFinished) {
    const StorageGameData local = GameData::Instance()->BuildStorageData();
    const auto file = CloudFile();
    if (!file || !MayUpload(local)) {
        Raise(onFinished, false);
        return;
    }
    if (std::exchange(mBackingUp, true))
        return;
    const auto onUploaded = [=, this](bool success) {
        // Cleared before onFinished runs, so that it can start another backup.
        mBackingUp = false;
        if (success) {
            // The cloud now holds this very record, so the next MayUpload compares against it.
            mDownloadedData = local;
            GameData::Instance()->GameConfigGroup().SetStorageAccount(mLoggedUserId, mLoggedUserName);
        }
        Raise(onFinished, success);
    };
    OnlinePort::Instance().UploadBytes(Json::Write(local), Guarded(this, onUploaded), *file);
}

} // namespace Pellbolt
