// Which service stands behind each interface of services/sdk/. A build with a real SDK changes its line here.

#include "services/standins/ads/AdmobStandIn.h"
#include "services/standins/ads/AudienceStandIn.h"
#include "services/standins/ads/IronSourceStandIn.h"
#include "services/standins/ads/UnityAdsStandIn.h"
#include "services/standins/online/AttributionStandIn.h"
#include "services/standins/online/CloudStandIn.h"
#include "services/standins/online/GamesStandIn.h"
#include "services/standins/online/NotificationStandIn.h"
#include "services/standins/online/RemoteConfigStandIn.h"
#include "services/standins/online/SocialStandIn.h"

namespace Pellbolt {

// Instance() calls this when its slot is still empty, so at the first use, and not at all if
// Install() filled the slot before. The result must not be null, since Instance() dereferences it
// at once.
std::unique_ptr<AdmobSdk> AdmobSdk::Open() {
    return std::make_unique<StandIns::AdmobStandIn>();
}

std::unique_ptr<AudienceSdk> AudienceSdk::Open() {
    return std::make_unique<StandIns::AudienceStandIn>();
}

// The event signals are members of the object made here, so listeners connected to it are lost if
// Install() later replaces it.
std::unique_ptr<IronSourceSdk> IronSourceSdk::Open() {
    return std::make_unique<StandIns::IronSourceStandIn>();
}

std::unique_ptr<UnityAdsSdk> UnityAdsSdk::Open() {
    return std::make_unique<StandIns::UnityAdsStandIn>();
}

std::unique_ptr<AttributionSdk> AttributionSdk::Open() {
    return std::make_unique<StandIns::AttributionStandIn>();
}

std::unique_ptr<CloudSdk> CloudSdk::Open() {
    return std::make_unique<StandIns::CloudStandIn>();
}

std::unique_ptr<GamesSdk> GamesSdk::Open() {
    return std::make_unique<StandIns::GamesStandIn>();
}

std::unique_ptr<NotificationSdk> NotificationSdk::Open() {
    return std::make_unique<StandIns::NotificationStandIn>();
}

std::unique_ptr<RemoteConfigSdk> RemoteConfigSdk::Open() {
    return std::make_unique<StandIns::RemoteConfigStandIn>();
}

// The constructor of FBManager asks for this SDK, so creating that manager opens it if nothing has
// done so before.
std::unique_ptr<SocialSdk> SocialSdk::Open() {
    return std::make_unique<StandIns::SocialStandIn>();
}

} // namespace Pellbolt
