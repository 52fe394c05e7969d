#pragma once

#include "engine/json/JsonFields.h"

namespace Pellbolt {

// The networks and units of one provider, as authored in a settings asset. Whatever it leaves out is off.
struct AdNetworkConfig {
    struct OfferAdConfig {
        std::string campaignId;
        int offerChance = 0;
        bool isEnable = false;

        bool IsWanted() const { return isEnable && !campaignId.empty(); }
        void Fields(Engine::JsonFields& field) {
            field("campaignId", campaignId)("offerChance", offerChance)("isEnable", isEnable);
        }
    };

    struct AdNetworkConfigBase {
        bool isEnableSdk = false;
        OfferAdConfig interstitalAd;
        OfferAdConfig rewardVideoAd;

        void Fields(Engine::JsonFields& field) {
            field("isEnableSdk", isEnableSdk)("interstitalAd", interstitalAd)("rewardVideoAd", rewardVideoAd);
        }
    };

    // A network that is started with an id of the app.
    struct AppConfig : AdNetworkConfigBase {
        std::string appId;

        bool IsWanted() const { return isEnableSdk && !appId.empty(); }
        void Fields(Engine::JsonFields& field) { AdNetworkConfigBase::Fields(field("appId", appId)); }
    };

    struct AdmobConfig : AppConfig {
        std::string bannerCampaign;

        void Fields(Engine::JsonFields& field) { AppConfig::Fields(field("bannerCampaign", bannerCampaign)); }
    };

    struct FbAudienceConfig : AdNetworkConfigBase {
        std::string bannerCampaign;

        void Fields(Engine::JsonFields& field) { AdNetworkConfigBase::Fields(field("bannerCampaign", bannerCampaign)); }
    };

    using UnityAdConfig = AppConfig;
    using IronSourceConfig = AppConfig;

    void Fields(Engine::JsonFields& field) {
        field("adNetworkRefreshSecondsInterval", adNetworkRefreshSecondsInterval);
        field("admob_android", admob_android)("fbAudience_android", fbAudience_android);
        field("unityAd_android", unityAd_android)("ironsource_android", ironsource_android);
    }

    int adNetworkRefreshSecondsInterval = 0;
    AdmobConfig admob_android;
    FbAudienceConfig fbAudience_android;
    UnityAdConfig unityAd_android;
    IronSourceConfig ironsource_android;
};

} // namespace Pellbolt
