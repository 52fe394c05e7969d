#pragma once

#include "services/ads/networks/admob/AdmobAdapter.h"

namespace Pellbolt {

// An AdMob banner. Its view is made for one position, so there is none until a position is set.
class AdmobBanner : public Lumafen::AdBannerHandler {
public:
    explicit AdmobBanner(const AdmobAdapter& adapter) : mAdapter(adapter) {}

    void onDestroy() override;
    bool show() override;
    void processLoad() override;
    void setPosition(Lumafen::AdBannerPosition position) override;
    void hide() override;
    float getHeight() const override { return mAdView ? mAdView->HeightInPixels() : 0; }

private:
    void createBanner(BannerEdge edge);

    std::shared_ptr<SdkBanner> mAdView;
    Lumafen::AdBannerPosition mBannerPosition = Lumafen::AdBannerPosition::UNDEFINDED;
    const AdmobAdapter& mAdapter;
};

} // namespace Pellbolt
