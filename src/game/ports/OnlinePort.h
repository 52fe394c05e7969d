#pragma once

#include "engine/base/Handle.h"
#include "game/ports/Port.h"
#include "game/ports/SavedFileDefinition.h"

namespace Pellbolt {

// The online services that start-up brings up, and the cloud storage that holds backups.
class OnlinePort : public Port<OnlinePort> {
public:
    using Result = std::function<void(bool)>;
    using FoundFile = std::function<void(const std::string&)>;

    // The listener is for every later sign-in to the games services.
    virtual void InitGameServices(Engine::Action /*onUserLoginSucceeded*/) {}
    virtual void InitSocialSdk() {}
    virtual void CreateSocialManager() {}
    virtual void InitCloud(Result onFinished) { onFinished(false); }
    virtual void SigninAnonymously(Result onFinished) { onFinished(false); }
    virtual void StopWaitingForRemoteConfig() {}

    virtual bool IsStorageReady() const { return false; }
    virtual void CheckConnection(Result onConnected) { onConnected(false); }
    virtual void DownloadFile(const SavedFileDefinition& /*file*/, FoundFile /*found*/, Engine::Action /*notFound*/,
                              Engine::Action failed) {
        failed();
    }
    virtual void UploadBytes(const std::string& /*content*/, Result onFinished, const SavedFileDefinition& /*file*/) {
        onFinished(false);
    }
};

} // namespace Pellbolt
