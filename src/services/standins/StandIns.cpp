#include "services/standins/StandIns.h"

#include "services/ads/AdManager.h"
#include "services/ads/framework/AdProvider.h"

using namespace Engine;
using namespace Lumafen;

namespace Pellbolt::StandIns {
namespace {

struct Switches {
    AdMode adMode = AdMode::Player;
    Signal<const std::string&> onAnalyticsEvent;
};

// A unit remembers that it was ready, and not every network has a way of telling it otherwise.
void AskNetworksAfresh(AdProvider& provider) {
    const auto reload = [](auto& manager) {
        manager.TellAll(&AdObject::setReady, false);
        manager.TellAll(&AdObject::loadAd);
    };
    reload(provider.getInterstitialManager());
    reload(provider.getRewardVideoManager());
}

} // namespace

void SetAdMode(AdMode mode) {
    const AdMode before = std::exchange(Shared<Switches>().adMode, mode);
    if ((before == AdMode::None) != (mode == AdMode::None) && AdManager::instance())
        AdManager::instance()->executeAll(AskNetworksAfresh);
}

AdMode GetAdMode() {
    return Shared<Switches>().adMode;
}

Signal<const std::string&>& OnAnalyticsEvent() {
    return Shared<Switches>().onAnalyticsEvent;
}

} // namespace Pellbolt::StandIns
