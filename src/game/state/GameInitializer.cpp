#include "game/state/GameInitializer.h"

#include "core/hub/LmGame.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/content/texts/Localization.h"
#include "game/ports/OnlinePort.h"
#include "game/state/GameData.h"

using namespace Engine;

namespace Pellbolt {
namespace {

constexpr float REMOTE_CONFIG_SECONDS = 5;

} // namespace

void GameInitializer::Init() {
    if (IsReady())
        return;
    LoadContent();
    InitGameServices();
    OnlinePort::Instance().CreateSocialManager();
    CallLater(REMOTE_CONFIG_SECONDS, [this] { InvoEndTimeRemoteConfig(); });
    mStage = Stage::Ready;
}

// The stage moves on first: the save tree must not be built twice, even after a throw.
void GameInitializer::LoadContent() {
    if (mStage != Stage::Fresh)
        return;
    mStage = Stage::ContentLoaded;
    mLoadingTime = Time::RealNow();
    // The hub comes first, since the groups hand it their timers and listeners.
    Lumafen::LmGame::Instance().Init();
    GameData::CreateInstance().Init();
    Localization::Init();
    AssetsCollection::Init();
    // Those the registry does not list are read now too, so that a broken one stops the start, not a battle.
    for (const std::string& figure : Skeletons::Names())
        Skeletons::Find(figure);
}

void GameInitializer::InitGameServices() {
    OnlinePort& online = OnlinePort::Instance();
    online.InitGameServices(Guarded(this, [this] { OnLoggedGPGS(); }));
    online.InitSocialSdk();
    const auto onSignIn = Guarded(this, [this](bool signedIn) {
        if (signedIn)
            AdoptSignedInUser();
    });
    online.InitCloud([onSignIn](bool available) {
        if (available)
            OnlinePort::Instance().SigninAnonymously(onSignIn);
    });
}

void GameInitializer::InvoEndTimeRemoteConfig() {
    OnlinePort::Instance().StopWaitingForRemoteConfig();
}

void GameInitializer::SendLoadingTime() {
    if (!std::exchange(mSentLoadingTime, true))
        mLoadingTime = Time::RealNow() - mLoadingTime;
}

void GameInitializer::OnAppPause(bool paused) {
    if (IsReady())
        GameData::Instance()->OnApplicationPause(paused);
}

void GameInitializer::OnAppFocus(bool focused) {
    if (IsReady())
        GameData::Instance()->OnApplicationFocus(focused);
}

void GameInitializer::OnAppQuit() {
    if (IsReady())
        GameData::Instance()->OnApplicationQuit();
}

} // namespace Pellbolt
