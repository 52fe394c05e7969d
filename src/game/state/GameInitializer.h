#pragma once

#include "engine/base/Signal.h"
#include "game/SoleComponent.h"
#include "game/ports/SavedFileDefinition.h"
#include "game/state/account/StorageGameData.h"

#include <optional>

namespace Pellbolt {

// Starts the game once, tells the game data when the app is paused or quits, and looks after the backup in the cloud.
// It must outlive scene loads.
class GameInitializer : public SoleComponent<GameInitializer> {
public:
    using Result = std::function<void(bool)>;

    static constexpr const char* NAME = "GameInitializer";
    static constexpr bool PERSISTENT = true;
    static constexpr bool ENABLE_CLOUD = false;

    // Only the first call does anything. The ports should be wired by then.
    void Init();
    // The first step of Init, on its own so that a start can stop on a bad asset before anything else runs: the hub,
    // the save tree with its tables, the texts and the figures. Only the first call does anything.
    void LoadContent();
    // Init has run to its end. Until then there is no sound game to save or to look at.
    bool IsReady() const { return mStage == Stage::Ready; }
    void InitGameServices();
    void InvoEndTimeRemoteConfig();
    // The first call stops the clock on start-up.
    void SendLoadingTime();
    double LoadingTime() const { return mLoadingTime; }

    void OnLoggedGPGS();
    const std::string& LoggedUserId() const { return mLoggedUserId; }
    const std::string& LoggedUserName() const { return mLoggedUserName; }
    // Nothing for an id that could lead out of the users' folder.
    static std::optional<SavedFileDefinition> BuildStorageFilePath(const std::string& userId,
                                                                   const std::string& userName);

    // Neither calls back while another of its kind is under way.
    void DownloadCloudGameData(Result onFinished = {});
    void BackupGameData(Result onFinished = {});
    bool Downloading() const { return mDownloading; }
    // Null until the cloud has been asked; an empty record when it has no copy.
    const StorageGameData* DownloadedData() const { return mDownloadedData ? &*mDownloadedData : nullptr; }
    bool CanBackup() const;
    bool CanRestore() const { return mDownloadedData.has_value(); }

    static Engine::Signal<>& onDownloadedData();
    static Engine::Signal<>& onSignedIn();

    bool cloudEnabled = ENABLE_CLOUD;

private:
    enum class Stage { Fresh, ContentLoaded, Ready };

    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

    void AdoptSignedInUser();
    // The signed-in user's file, if the cloud can be used.
    std::optional<SavedFileDefinition> CloudFile() const;
    bool MayUpload(const StorageGameData& local) const;
    void Download(const SavedFileDefinition& file, const Result& onFinished);
    void EndDownload(std::optional<StorageGameData> record, const Result& onFinished);

    std::string mLoggedUserId;
    std::string mLoggedUserName;
    std::optional<StorageGameData> mDownloadedData;
    double mLoadingTime = 0;
    Stage mStage = Stage::Fresh;
    bool mSentLoadingTime = false;
    bool mDownloading = false;
    bool mBackingUp = false;
};

} // namespace Pellbolt
