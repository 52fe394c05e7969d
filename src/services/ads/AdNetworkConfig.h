/*
 * Describes which ad networks and units a provider should have, and maps each field to its key in
 * the settings asset. Derived structs list their own fields first and then pass the same visitor
 * on to their base, so inherited keys sit at the same level of the asset as their own.
 * AdNetworkInit reads the result to decide which networks to start and which units to add.
 */
#pragma once

#include "engine/json/JsonFields.h"

namespace Pellbolt {

// The networks and units of one provider, as authored in a settings asset. Whatever it leaves out is off.
struct AdNetworkConfig {
    struct OfferAdConfig {
        std::string campaignId;
        int offerChance = 0;
        bool isEnable = false;

        // Being enabled is not enough. A unit with isEnable true and an empty campaignId is not
        // added.
        bool IsWanted() const { return isEnable && !campaignId.empty(); }
        void Fields(Engine::JsonFields& field) {
            field("campaignId", campaignId)("offerChance", offerChance)("isEnable", isEnable);
        }
    };

    // What the networks other than Tapjoy share. It has no IsWanted, since what a network needs
    // besides the switch depends on the network.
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

        // With isEnableSdk true but appId empty, the network is not started and none of its units
        // are added, even if they are wanted themselves.
        bool IsWanted() const { return isEnableSdk && !appId.empty(); }
        void Fields(Engine::JsonFields& field) { AdNetworkConfigBase::Fields(field("appId", appId)); }
    };

    struct AdmobConfig : AppConfig {
        // A banner has no switch or chance of its own. An empty id means no banner.
        std::string bannerCampaign;

        void Fields(Engine::JsonFields& field) { AppConfig::Fields(field("bannerCampaign", bannerCampaign)); }
    };

    // No app id is needed here, so AdNetworkInit tests isEnableSdk alone.
    struct FbAudienceConfig : AdNetworkConfigBase {
        std::string bannerCampaign;

        void Fields(Engine::JsonFields& field) { AdNetworkConfigBase::Fields(field("bannerCampaign", bannerCampaign)); }
    };

    using UnityAdConfig = AppConfig;
    using IronSourceConfig = AppConfig;

    // It stands apart, since its video is only an id.
    struct TapjoyAdConfig {
        bool isEnableSdk = false;
        std::string appId;
        std::string offerWallCampaign;
        // A plain string under the key that holds an object for the other networks, which is why
        // this struct cannot derive from AdNetworkConfigBase.
        std::string rewardVideoAd;
        OfferAdConfig interstitalAd;

        void Fields(Engine::JsonFields& field) {
            field("isEnableSdk", isEnableSdk)("appId", appId)("offerWallCampaign", offerWallCampaign);
            field("rewardVideoAd", rewardVideoAd)("interstitalAd", interstitalAd);
        }
    };

    void Fields(Engine::JsonFields& field) {
        field("adNetworkRefreshSecondsInterval", adNetworkRefreshSecondsInterval);
        field("admob_android", admob_android)("fbAudience_android", fbAudience_android);
        field("unityAd_android", unityAd_android)("ironsource_android", ironsource_android);
        field("tapjoy_android", tapjoy_android)("admob_ios", admob_ios)("fbAudience_ios", fbAudience_ios);
        field("unityAd_ios", unityAd_ios)("ironsource_ios", ironsource_ios)("tapjoy_ios", tapjoy_ios);
    }

    // Seconds between the refreshes that make idle units load. At 0, the default, AdNetworkInit
    // refreshes on every update.
    int adNetworkRefreshSecondsInterval = 0;
    AdmobConfig admob_android;
    FbAudienceConfig fbAudience_android;
    UnityAdConfig unityAd_android;
    IronSourceConfig ironsource_android;
    // The asset may carry these, but no network is started from them.
    TapjoyAdConfig tapjoy_android;
    AdmobConfig admob_ios;
    FbAudienceConfig fbAudience_ios;
    UnityAdConfig unityAd_ios;
    IronSourceConfig ironsource_ios;
    TapjoyAdConfig tapjoy_ios;
};

} // namespace Pellbolt
