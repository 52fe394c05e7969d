#pragma once

#include "services/sdk/UnityAdsSdk.h"
#include "services/standins/ads/AdScript.h"

namespace Pellbolt::StandIns {

// Answers with the card for the network that is reported as "UnityAds". It takes a placement with "reward" in its
// name for a rewarded one.
class UnityAdsStandIn : public UnityAdsSdk {
public:
    void Initialize(const std::string& /*gameId*/) override { mInitialized = true; }
    bool IsInitialized() const override { return mInitialized; }
    bool IsReady(const std::string& /*placement*/) const override { return mInitialized && mScript.HasAds(); }
    void Show(const std::string& placement, std::function<void(ShowResult)> onResult) override;

private:
    const AdScript& mScript = AdScript::Of(AdFace::Unity);
    bool mInitialized = false;
};

} // namespace Pellbolt::StandIns
