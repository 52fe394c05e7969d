/*
 * Shared vocabulary for the ad clients: network numbers, kinds of ad, ids per platform and banner
 * sizes. The network enums for single kinds of ad keep the numbers of AdNetwork, so that a plain
 * cast turns one into the other, and the table of names is indexed by the same numbers. An AdId
 * picks its text from the running platform when it is read, not when it is filled.
 */
#pragma once

#include "services/sdk/Handset.h"
#include "services/sdk/SdkAd.h"

#include <array>

namespace Utilities::Services::Ads {

// These numbers are this module's own, and differ from those of Lumafen::AdNetworkIds.
enum class AdNetwork { None, AdMob, AudienceNetwork, TapJoy, UnityAds, IronSource };
enum class InterstitialAdNetwork { None, AdMob, AudienceNetwork, TapJoy, UnityAds, IronSource };
enum class RewardedAdNetwork { None, AdMob, AudienceNetwork, TapJoy, UnityAds, IronSource };
// IronSource is written out as 5 because TapJoy and UnityAds are left out here; counting on would
// give it 3, which AdNetwork reads as TapJoy.
enum class BannerAdNetwork { None, AdMob, AudienceNetwork, IronSource = 5 };

inline constexpr std::array NETWORK_NAMES{"None", "AdMob", "AudienceNetwork", "TapJoy", "UnityAds", "IronSource"};

// A number outside the table comes back as digits, so 9 gives "9"; a negative one turns into a
// huge index and takes the same way.
inline std::string NameOf(AdNetwork network) {
    const auto index = static_cast<std::size_t>(network);
    return index < NETWORK_NAMES.size() ? NETWORK_NAMES[index] : std::to_string(static_cast<int>(network));
}

enum class AdType { Banner, Interstitial, Rewarded };
enum class AdOrientation { AdOrientationPortrait, AdOrientationLandscape, AdOrientationAll };
using BannerAdPosition = Pellbolt::BannerEdge;

// An id that differs between the platforms.
struct AdId {
    const std::string& Id() const {
        // Every platform other than Android gets the iOS id.
        return Pellbolt::Handset::Instance().platform == Pellbolt::Handset::Platform::Android ? androidId : iosId;
    }

    std::string iosId;
    std::string androidId;
};

// In points. A smart banner chooses its own size.
struct BannerAdSize {
    constexpr BannerAdSize(int width, int height) : Width(width), Height(height) {}
    constexpr explicit BannerAdSize(bool smart) : IsSmartBanner(smart) {}

    // Two smart banners are equal whatever their width and height, and Hash keeps to that by
    // giving 0 for both.
    bool operator==(const BannerAdSize& other) const {
        return IsSmartBanner == other.IsSmartBanner &&
               (IsSmartBanner || (Width == other.Width && Height == other.Height));
    }
    std::size_t Hash() const {
        // Width fills the upper 32 bits and Height the lower, so 320x50 and 50x320 give different
        // keys to hash.
        return IsSmartBanner ? 0 : std::hash<std::int64_t>()(std::int64_t{Width} << 32 | Height);
    }

    // Declared const here, since the type is still incomplete inside its own body, and made
    // constexpr where they are defined below.
    static const BannerAdSize Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner;

    bool IsSmartBanner = false;
    int Width = 0;
    int Height = 0;
};

inline constexpr BannerAdSize BannerAdSize::Banner{320, 50};
inline constexpr BannerAdSize BannerAdSize::MediumRectangle{300, 250};
inline constexpr BannerAdSize BannerAdSize::IABBanner{468, 60};
inline constexpr BannerAdSize BannerAdSize::Leaderboard{728, 90};
inline constexpr BannerAdSize BannerAdSize::SmartBanner{true};

} // namespace Utilities::Services::Ads
