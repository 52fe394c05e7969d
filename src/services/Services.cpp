/*
 * Connects the game's ports for ads, analytics and online features to the classes that do the
 * work. InstallServices wires three stateless adapters first and then creates the service
 * components. From then on a call on a port passes through its adapter to a singleton or to static
 * functions. The adapters hold no data and cache no pointers, so each call looks its target up
 * afresh.
 */
#include "services/Services.h"

#include "game/ports/AdsPort.h"
#include "game/ports/AnalyticsPort.h"
#include "game/ports/OnlinePort.h"
#include "services/Config.h"
#include "services/NotificationCenter.h"
#include "services/ads/AdManager.h"
#include "services/cloud/LmFirebaseManager.h"
#include "services/social/AppsFlyerObject.h"
#include "services/social/FBManager.h"
#include "services/social/GameServices.h"

using namespace Engine;
using Utilities::Services::GPGS::GameServices;
using Utilities::Services::LmFirebase::LmFirebaseManager;

namespace Pellbolt {
namespace {

class AdsAdapter : public AdsPort {
public:
    void onNewDay() override { AdManager::Instance().onNewDay(); }
    bool hasRewardVideo(const std::string& source) override { return AdManager::Instance().hasRewardVideo(source); }
    void offerRewardVideo(Action action, const std::string& source) override {
        // The two empty rewards pick the overload that grants rewards, not the one that takes an
        // owner. Nothing ties the action to an object's life, so the caller must guard it.
        AdManager::Instance().offerRewardVideo({}, {}, std::move(action), source);
    }
};

class AnalyticsAdapter : public AnalyticsPort {
public:
    void LogEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override {
        Config::LogEvent(name, paramName, paramValue);
    }
};

class OnlineAdapter : public OnlinePort {
public:
    void InitGameServices(Action onUserLoginSucceeded) override {
        // The handler goes in before Init, so that a login that succeeds during Init still finds
        // it.
        GameServices::onUserLoginSucceeded().Add(std::move(onUserLoginSucceeded));
        GameServices::Init();
    }
    void InitSocialSdk() override { SocialSdk::Instance().Init({}, {}); }
    void CreateSocialManager() override { FBManager::newInstance(); }
    void InitCloud(Result onFinished) override { LmFirebaseManager::Init(std::move(onFinished)); }
    void SigninAnonymously(Result onFinished) override { LmFirebaseManager::SigninAnonymously(std::move(onFinished)); }
    // Only clears a flag. Nothing here cancels a fetch that is already under way.
    void StopWaitingForRemoteConfig() override { Config::Remote().isCheckFeatchRemote = false; }

    bool IsStorageReady() const override { return LmFirebaseManager::storage().Initialized(); }
    void CheckConnection(Result onConnected) override { LmFirebaseManager::CheckConnection(std::move(onConnected)); }
    void DownloadFile(const SavedFileDefinition& file, FoundFile found, Action notFound, Action failed) override {
        LmFirebaseManager::DownloadFile(file, std::move(found), std::move(notFound), std::move(failed));
    }
    void UploadBytes(const std::string& content, Result onFinished, const SavedFileDefinition& file) override {
        LmFirebaseManager::storage().UploadBytes(content, onFinished, file);
    }
};

} // namespace

// Each component gets a named child of its own. The AdNetworkInit components that AdManager adds
// to its owner therefore sit on the AdManager child and not on `persistent` itself.
void InstallServices(Object& persistent) {
    AdsPort::Wire<AdsAdapter>();
    AnalyticsPort::Wire<AnalyticsAdapter>();
    OnlinePort::Wire<OnlineAdapter>();

    persistent.AddChild(AdManager::NAME).Add<AdManager>();
    persistent.AddChild(LmFirebaseManager::NAME).Add<LmFirebaseManager>();
    persistent.AddChild("NotificationCenter").Add<NotificationCenter>();
    persistent.AddChild("AppsFlyerObject").Add<AppsFlyerObject>();
}

} // namespace Pellbolt
