/*
 * Makes a new ad object for each request, under the Audience face, whose script decides how loads
 * and shows end. Placements and receivers are ignored. That face also changes which callbacks a
 * failed or skipped show makes.
 */
#pragma once

#include "services/sdk/AudienceSdk.h"
#include "services/standins/ads/StandInAd.h"

namespace Pellbolt::StandIns {

// Answers for the Audience Network with the card.
class AudienceStandIn : public AudienceSdk {
public:
    void Initialize() override {}
    void AddTestDevice(const std::string& /*deviceId*/) override {}

    std::shared_ptr<SdkBanner> NewBanner(const std::string& /*placement*/, BannerHeight height,
                                         Engine::Object& /*receiver*/) override {
        // The number behind the enum value becomes the height that the banner reports.
        return std::make_shared<StandInAd>(AdFace::Audience, StandInAd::Kind::Banner, static_cast<float>(height));
    }
    std::shared_ptr<SdkAd> NewInterstitial(const std::string& /*placement*/, Engine::Object& /*receiver*/) override {
        return std::make_shared<StandInAd>(AdFace::Audience, StandInAd::Kind::Interstitial);
    }
    std::shared_ptr<SdkAd> NewRewardedVideo(const std::string& /*placement*/, Engine::Object& /*receiver*/) override {
        return std::make_shared<StandInAd>(AdFace::Audience, StandInAd::Kind::Video);
    }
};

} // namespace Pellbolt::StandIns
