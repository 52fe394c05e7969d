#pragma once

#include "services/ads/client/AdSettings.h"
#include "services/ads/client/IAdClient.h"

namespace Utilities::Services::Ads {

// The checks that every client makes before it goes to its network: is the SDK there, is it started, is the ad loaded.
class AdClient : public IAdClient {
public:
    virtual void Init(const AdSettings& settings) = 0;
    virtual std::string NoSdkMessage() const = 0;
    virtual bool CheckInitialize(bool logMessage) const;
    bool IsInitialized() const override { return mIsInitialized; }

    void ShowBannerAd(BannerAdPosition position, std::optional<BannerAdSize> size) override;
    void HideBannerAd() override;
    void DestroyBannerAd() override;

    void LoadInterstitialAd() override;
    bool IsInterstitialAdReady() const override { return CheckInitialize(false) && InternalIsInterstitialAdReady(); }
    void ShowInterstitialAd() override;

    void LoadRewardedAd() override;
    bool IsRewardedAdReady() const override { return CheckInitialize(false) && InternalIsRewardedAdReady(); }
    void ShowRewardedAd() override;

protected:
    // A client overrides those that its network has.
    virtual void InternalShowBannerAd(BannerAdPosition /*position*/, BannerAdSize /*size*/) {}
    virtual void InternalHideBannerAd() {}
    virtual void InternalDestroyBannerAd() {}
    virtual void InternalLoadInterstitialAd() {}
    virtual bool InternalIsInterstitialAdReady() const { return false; }
    virtual void InternalShowInterstitialAd() {}
    virtual void InternalLoadRewardedAd() {}
    virtual bool InternalIsRewardedAdReady() const { return false; }
    virtual void InternalShowRewardedAd() {}

    virtual void OnInterstitialAdCompleted() { InterstitialAdCompleted.Raise(*this); }
    virtual void OnRewardedAdSkipped() { RewardedAdSkipped.Raise(*this); }
    virtual void OnRewardedAdCompleted() { RewardedAdCompleted.Raise(*this); }

    // For Init. False once it has been done, and for another network's settings.
    template <class Settings>
    bool Adopt(const AdSettings& given, Settings& kept) {
        const auto* own = dynamic_cast<const Settings*>(&given);
        if (!own)
            LogWrongSettings();
        if (!own || mIsInitialized)
            return false;
        kept = *own;
        return mIsInitialized = true;
    }

private:
    bool CheckSdk() const;
    bool CheckLoaded(bool ready, std::string_view kind) const;
    void LogWrongSettings() const;

    bool mIsInitialized = false;
};

// The client of a network that has no banners.
class BannerlessClient : public AdClient {
public:
    bool IsBannerAdSupported() const override { return false; }

protected:
    void InternalShowBannerAd(BannerAdPosition /*position*/, BannerAdSize /*size*/) override { WarnOfBanners(); }
    void InternalHideBannerAd() override { WarnOfBanners(); }
    void InternalDestroyBannerAd() override { WarnOfBanners(); }

private:
    void WarnOfBanners() const;
};

} // namespace Utilities::Services::Ads
