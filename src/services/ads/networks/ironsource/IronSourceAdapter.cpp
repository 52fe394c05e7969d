/*
 * Sets up what the IronSource handlers share: the events attached to the game object, a component
 * that forwards app pauses, and the app id. Init is not called here, but in each handler's create,
 * with the id kept in mAppId. The handlers hold a reference to the adapter, so it must outlive
 * them.
 */
#include "services/ads/networks/ironsource/IronSourceAdapter.h"

#include "services/ads/networks/OneAdapter.h"
#include "services/ads/networks/ironsource/IronSourceAdReward.h"
#include "services/ads/networks/ironsource/IronSourceInterstital.h"
#include "services/ads/networks/ironsource/IronsourceLifecyle.h"

using namespace Engine;
using namespace Lumafen;

namespace Pellbolt {

IronSourceAdapter::IronSourceAdapter(std::string appId, Object& gameObject)
    : mGameObject(gameObject), mAppId(std::move(appId)) {
    IronSourceSdk& sdk = IronSourceSdk::Instance();
    sdk.AttachEvents(gameObject);
    gameObject.Add<IronsourceLifecyle>();
    sdk.TrackNetworkState(true);
    sdk.ValidateIntegration();
}

IronSourceAdapter& IronSourceAdapter::getInstance(const std::string& appId, Object& gameObject) {
    return OneAdapter<IronSourceAdapter>(appId, gameObject);
}

std::unique_ptr<AdInterstitialHandler> IronSourceAdapter::getInterstitial() const {
    return std::make_unique<IronSourceInterstital>(*this);
}

std::unique_ptr<AdRewardVideoHandler> IronSourceAdapter::getRewardVideo() const {
    return std::make_unique<IronSourceAdReward>(*this);
}

} // namespace Pellbolt
