/*
 * Joins the rules, the battle and the ads to the screens without their knowing the hub. Each of
 * them calls a port, and the adapters here pass the call on to whichever MainPanel exists at that
 * moment. WireLayers installs the adapters and hooks, and has to run before anything calls through
 * them, which is why StartGame begins with it.
 */
#include "app/Wiring.h"

#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/ports/BattleScreens.h"
#include "engine/ui/Canvas.h"
#include "game/content/sound/SoundManager.h"
#include "game/ports/ScreensPort.h"
#include "screens/main/effects/UIFXManager.h"
#include "screens/main/hub/MainPanel.h"
#include "services/AdHostPort.h"
#include "toolkit/Hooks.h"

using namespace Engine;

namespace Pellbolt {
namespace {

using UI::MainPanel;

// Rules, ads and the battle outlive the hub, and what they ask of it between two scenes is dropped.
template <class Operation, class... Args>
void Tell(Operation operation, Args&&... args) {
    // The hub is looked up at every call and never kept, since a stored pointer would dangle once
    // its scene is gone. Arguments are forwarded, so a reference reaches the hub as the caller's
    // own object.
    if (MainPanel* hub = MainPanel::instance())
        (hub->*operation)(std::forward<Args>(args)...);
}

// Without a hub the answer is no, the same as when something covers the HUD.
bool HudIsOnTop() {
    return MainPanel::instance() && MainPanel::instance()->IsHudOnTop();
}

// The overrides can stay private because calls arrive through the base class.
class ScreensForRules : public ScreensPort {
    void ShowShopPanel() override { Tell(&MainPanel::ShowShopPanel); }
    // The item is not const, and what the hub changes in it the caller sees.
    void ShowOpenChestPanel(int idChest, const std::vector<RewardInfo>& rewards, InfoItemShopData& item) override {
        Tell(&MainPanel::ShowOpenChestPanel, idChest, rewards, item);
    }
    void ShowRewardHeroPopup(const RewardInfo& reward, bool showChest, bool showVictoryPopupAfter) override {
        Tell(&MainPanel::ShowRewardHeroPopup, reward, showChest, showVictoryPopupAfter);
    }
    void ShowRewardPopup(const RewardInfo& reward) override { Tell(&MainPanel::ShowRewardPopup, reward); }
};

class ScreensForBattle : public BattleScreens {
    bool IsHudOnTop() const override { return HudIsOnTop(); }
    void CheckToShowPopup(int floor) override { Tell(&MainPanel::CheckToShowPopup, floor); }
    void ShowVictoryPopup() override { Tell(&MainPanel::ShowVictoryPopup); }
    void ShowRewardsPopup(const RewardInfo& reward, const std::string& header, bool isDailyReward) override {
        Tell(&MainPanel::ShowRewardsPopup, reward, header, isDailyReward);
    }
    void ShowRescuePopup(const RewardInfo& reward) override { Tell(&MainPanel::ShowRescuePopup, reward); }
    void ShowMysteryPopup(const RewardInfo& reward) override { Tell(&MainPanel::ShowMysteryPopup, reward); }
    void ShowVictoryWorldBossPopup() override { Tell(&MainPanel::ShowVictoryWorldBossPopup); }
    void ShowLoseWorldBossPopup() override { Tell(&MainPanel::ShowLoseWorldBossPopup); }
    void ShowSecondChancePanel(HeroData& hero) override { Tell(&MainPanel::ShowSecondChancePanel, hero); }
    void ShowHeroPanel(int heroId) override { Tell(&MainPanel::ShowHeroPanel, heroId); }
    void ShowChickenRewardPopup(const RewardInfo& reward) override { Tell(&MainPanel::ShowChickenRewardPopup, reward); }
    void ShowPopupAskRdBooster() override { Tell(&MainPanel::ShowPopupAskRdBooster); }
    void ShowPopupAskVideoTimeBoss() override { Tell(&MainPanel::ShowPopupAskVideoTimeBoss); }
    // This one goes to the effects manager instead of the hub, and is dropped in the same way when
    // there is none.
    void PlayPayByCashFX(Object& target) override {
        if (UI::UIFXManager* effects = UI::UIFXManager::instance())
            effects->PlayPayByCashFX(target);
    }
};

class HostForAds : public AdHostPort {
    // The flag belongs to the battle's configuration, so it is set whether or not a hub or a
    // battle exists.
    void SetWatchingAds(bool watching) override { GameplayConfig::isWatchingAds() = watching; }
    bool HasBattle() const override { return GameplayController::Instance() != nullptr; }
    void ShowAdsLoading() override { Tell(&MainPanel::ShowAdsLoading); }
    void HideAdsLoading() override { Tell(&MainPanel::HideAdsLoading); }
    bool IsHudOnTop() const override { return HudIsOnTop(); }
    // Gives the object that carries the canvas, or null between scenes, which callers have to
    // expect.
    Object* Canvas() const override {
        return MainPanel::instance() ? &MainPanel::instance()->canvas->Owner() : nullptr;
    }
};

// The flag is set even without a battle, while the light needs a controller to act on. The two run
// opposite ways: forcing the tutorial turns the light off, and ending that turns it on.
void SetTutorialForced(bool forced) {
    GameplayConfig::isPlayingTutorial() = forced;
    GameplayController* battle = GameplayController::Instance();
    if (battle && forced)
        battle->TurnOffLightTutorial();
    else if (battle)
        battle->TurnOnLightTutorial();
}

} // namespace

void WireLayers() {
    ScreensPort::Wire<ScreensForRules>();
    BattleScreens::Wire<ScreensForBattle>();
    AdHostPort::Wire<HostForAds>();

    Utilities::Hooks& hooks = Utilities::Hooks::Instance();
    // The hooks hold nothing of a scene. The sound manager is fetched when a sound is played, not
    // when the hook is set.
    hooks.playSound = [](int soundId) { SoundManager::Instance().PlaySFX(soundId, false); };
    hooks.setTutorialForced = SetTutorialForced;
}

} // namespace Pellbolt
