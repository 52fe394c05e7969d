#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdNetworkConfig.h"
#include "services/ads/framework/AdProvider.h"

namespace Pellbolt {

// Builds the provider that a configuration describes, and from then on keeps its units loading.
class AdNetworkInit : public Engine::Component, public Lumafen::AdNetworkIds {
public:
    AdNetworkInit& init(AdNetworkConfig config);
    // Null before `init`.
    Lumafen::AdProvider* getAdProvider() const { return adProvider.get(); }
    void onNewDay();

private:
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

    template <class Adapter>
    void AddUnits(int networkId, std::string videoName, const auto& network, const Adapter& adapter);

    std::unique_ptr<Lumafen::AdProvider> adProvider;
    float mSecondsSinceLastRefresh = 0;
    AdNetworkConfig adNetworkConfig;
};

} // namespace Pellbolt
