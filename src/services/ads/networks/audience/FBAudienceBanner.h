#pragma once

#include "services/ads/networks/audience/FBAudienceAdapter.h"
#include "services/sdk/AudienceSdk.h"

namespace Pellbolt {

// An Audience Network banner. Setting its position makes and shows its view, and hiding it throws the view away.
class FBAudienceBanner : public Lumafen::AdBannerHandler {
public:
    explicit FBAudienceBanner(const FBAudienceAdapter& adapter) : mAdapter(adapter) {}

    void onDestroy() override;
    bool show() override { return mAdView && mManager->isReady(); }
    void processLoad() override;
    void setPosition(Lumafen::AdBannerPosition position) override;
    void hide() override;
    float getHeight() const override;

private:
    void createBanner(BannerEdge edge);

    std::shared_ptr<SdkBanner> mAdView;
    const FBAudienceAdapter& mAdapter;
};

} // namespace Pellbolt
