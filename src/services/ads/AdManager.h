#pragma once

#include "game/state/rewards/RewardInfo.h"
#include "services/PersistentService.h"

#include <optional>
#include <span>
#include <string>

namespace Lumafen {
class AdBanner;
class AdProvider;
} // namespace Lumafen

namespace Pellbolt {

// The game's one door to the ad networks. Whatever it is asked, it asks its three providers in turn: high, mid, normal.
class AdManager : public PersistentService<AdManager> {
public:
    using BoolAction = std::function<bool(Lumafen::AdProvider&)>;
    using ProviderAction = std::function<void(Lumafen::AdProvider&)>;
    using Providers = std::span<Lumafen::AdProvider* const>;

    static constexpr const char* NAME = "AdManager";

    // The placements.
    static constexpr const char* FROM_MILE_STONE = "mile_stone";
    static constexpr const char* FROM_OFFLINE = "offline";
    static constexpr const char* FROM_CLAIM_HERO = "claim_hero";
    static constexpr const char* FROM_WIN_X3 = "win_x3";
    static constexpr const char* FROM_SPIN = "spin";
    static constexpr const char* FROM_FUSE = "fuse";
    static constexpr const char* FROM_RANK = "rank";
    static constexpr const char* FROM_EVOLVE = "evolve";
    static constexpr const char* FROM_REVIVE = "revive";
    static constexpr const char* FROM_CHICKEN = "chicken";
    static constexpr const char* FROM_SHOP_ = "shop_"; // followed by the item's name
    static constexpr const char* FROM_BOSS_TIME = "boss_time";
    static constexpr const char* FROM_RANDOM_BOOSTER = "random_booster";
    static constexpr const char* FROM_BOOSTER_DURATION = "booster_duration";
    static constexpr const char* FROM_MYSTERY_CHEST = "mystery_chest";
    static constexpr const char* FROM_TIME_REWARD = "time_reward";
    static constexpr const char* FROM_FINISH_BUILD = "finish_build";

    // Null until the services are installed.
    static AdManager* instance() { return Known(); }
    static AdManager* getInstance() { return instance(); }
    static void newInstance() { Instance(); }

    // Whether a video, or an interstitial in its place, can be shown now.
    bool hasRewardVideo(const std::string& placement);
    // Shows one. If it pays, the action runs on the main thread, even if its screen has been closed, unless `owner` is
    // gone. The player's input is held back until then.
    void offerRewardVideo(const Engine::Tracked* owner, Engine::Action action, const std::string& placement);
    // The same with a reward to grant after the action, which must guard itself.
    void offerRewardVideo(std::optional<RewardInfo> receiveReward, std::optional<RewardInfo> trackingReward,
                          Engine::Action action, const std::string& placement);
    // Queues the grant of the current offer. Any thread may call it.
    void onRewardCallback(const std::string& providerName);
    void setInteruptCallback(const std::function<void(const std::string&)>& callback);

    bool hasInterstitial();
    void showInterstitial();
    bool hasInterstitiaAdExcludeFacebook();
    void showInterstitiaAdExcludeFacebook();

    bool ShowAdsBanner();
    void HideAdsBanner();
    Lumafen::AdBanner* getCurrentActiveBanner() const;

    void onNewDay();

    // True as soon as one provider answers so; those after it are not asked.
    bool checkOr(const BoolAction& question);
    static bool checkOrHelper(const BoolAction& question, Providers providers);
    static void executeAll(const ProviderAction& action, Providers providers);
    void executeAll(const ProviderAction& action);

private:
    struct Offer {
        std::optional<RewardInfo> receiveReward;
        std::optional<RewardInfo> trackingReward;
        Engine::Action pendingAction;
    };

    void OnCreated() override;
    void OnAppPause(bool paused) override;

    Lumafen::AdProvider* BuildProvider(const std::string& asset);
    bool HasVideoReady();
    // Gives the name of the network that shows; empty when none does.
    std::string ShowVideo();
    void ShowInterstitialExcept(std::span<const int> excludeIds);
    void OnVideoUnpaid();
    Engine::Routine IEHoldInput();
    Engine::Routine IEOnRewardCallback();

    // They belong to the AdNetworkInit components beside this one.
    Lumafen::AdProvider* adProviderHigh = nullptr;
    Lumafen::AdProvider* adProviderMid = nullptr;
    Lumafen::AdProvider* adProviderNormal = nullptr;

    Offer mOffer;
    int mOfferNumber = 0;
    bool mAwaitingOutcome = false;
    Engine::RoutineHandle mInputHold;
};

} // namespace Pellbolt
