/*
 * Makes a new ad object for each request and ignores the unit id. The objects differ in kind, and
 * the banner alone gets a height. They share the Admob face, so one script decides how loads and
 * shows end.
 */
#pragma once

#include "services/sdk/AdmobSdk.h"
#include "services/standins/ads/StandInAd.h"

namespace Pellbolt::StandIns {

// Answers for AdMob with the card.
class AdmobStandIn : public AdmobSdk {
public:
    static constexpr float BANNER_HEIGHT = 90;

    void Initialize(const std::string& /*appId*/) override {}
    void SetPauseInBackground(bool /*pause*/) override {}
    void SetMuted(bool /*muted*/) override {}

    std::shared_ptr<SdkBanner> NewSmartBanner(const std::string& /*unitId*/, BannerEdge /*edge*/) override {
        return std::make_shared<StandInAd>(AdFace::Admob, StandInAd::Kind::Banner, BANNER_HEIGHT);
    }
    std::shared_ptr<SdkAd> NewInterstitial(const std::string& /*unitId*/) override {
        return std::make_shared<StandInAd>(AdFace::Admob, StandInAd::Kind::Interstitial);
    }
    std::shared_ptr<SdkAd> NewRewardedAd(const std::string& /*unitId*/) override {
        return std::make_shared<StandInAd>(AdFace::Admob, StandInAd::Kind::Video);
    }
};

} // namespace Pellbolt::StandIns
