/*
 * Holds the start-up settings of each ad network, one type per network under a common base. A
 * client's Init takes the base, and AdClient::Adopt casts it to the type that client expects. It
 * refuses any other type and copies the whole struct, so later changes to the original do not
 * reach the client.
 */
#pragma once

#include "services/ads/client/AdTypes.h"

#include <map>

namespace Utilities::Services::Ads {

// What one network's client is initialised with.
struct AdSettings {
    // Makes the type polymorphic, which the dynamic_cast in Adopt needs.
    virtual ~AdSettings() = default;
};

struct AdMobSettings : AdSettings {
    AdId appId;
    AdId defaultBannerAdId;
    AdId defaultInterstitialAdId;
    AdId defaultRewardedAdId;
    bool enableTestMode = false;
    std::vector<std::string> testDeviceIds;
};

struct AudienceNetworkSettings : AdSettings {
    enum class FBAudienceBannerAdSize { _50, _90, _250 };

    FBAudienceBannerAdSize bannerAdSize = FBAudienceBannerAdSize::_50;
    bool enableTestMode = false;
    std::vector<std::string> testDevices;
    AdId defaultBannerId;
    AdId defaultInterstitialAdId;
    AdId defaultRewardedAdId;
};

struct IronSourceSettings : AdSettings {
    enum class IronSourceBannerType { Banner, LargeBanner, RectangleBanner, SmartBanner };

    // Plain defaults stand for values not given, so an age of 0 cannot be told from an unset one.
    struct SegmentSettings {
        int age = 0;
        std::string gender;
        int level = 0;
        bool isPaying = false;
        std::int64_t userCreationDate = 0;
        double iapt = 0;
        std::string segmentName;
        std::map<std::string, std::string> customParams;
    };

    AdId AppId;
    AdId defaultBannerPlacement;
    AdId defaultInterstitialPlacement;
    AdId defaultRewardedPlacement;
    bool UseAdvancedSetting = false;
    SegmentSettings Segments;
};

struct TapjoySettings : AdSettings {
    bool enableLog = true;
    bool enableAutoReconnect = true;
    float autoReconnectInterval = 10;
    AdId defaultInterstitialAdId;
    AdId defaultRewardedAdId;
    AdId defaultOfferWall;
};

struct UnityAdsSettings : AdSettings {
    static constexpr const char* DEFAULT_VIDEO_ZONE_ID = "video";
    static constexpr const char* DEFAULT_REWARDED_ZONE_ID = "rewardedVideo";

    AdId appId;
    // Filled in beforehand, unlike appId, so a caller sets it only to use another zone.
    AdId defaultInterstitialAdId{DEFAULT_VIDEO_ZONE_ID, DEFAULT_VIDEO_ZONE_ID};
    AdId defaultRewardedAdId{DEFAULT_REWARDED_ZONE_ID, DEFAULT_REWARDED_ZONE_ID};
};

} // namespace Utilities::Services::Ads
