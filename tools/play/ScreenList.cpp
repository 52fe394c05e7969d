/*
 * Opens a screen of the game by name, without playing up to it. A table pairs each name with a
 * function that takes the hub and does what the game would do, or pushes the panel itself where
 * that is the point. OpenScreen finds the entry, runs the session until the hub is ready, calls
 * the function and runs a frame. Many entries pass fixed rewards, heroes or texts, and some draw
 * on the current save, so what a screen shows can depend on both. Entries act on the real game
 * state, not on a copy.
 */
#include "play/ScreenList.h"

#include "engine/ui/Toggle.h"
#include "game/state/GameState.h"
#include "play/Game.h"
#include "screens/main/daily/DailyRewardPanel.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/main/loading/LoadingPanel.h"
#include "screens/main/loading/MainMenuPanel.h"
#include "screens/main/luck/SlotMessagePopup.h"
#include "screens/meta/hero_panel/HeroPanel.h"
#include "screens/meta/settings/RatePopup.h"
#include "screens/meta/settings/SettingPanel.h"
#include "screens/meta/system/SystemPanel.h"
#include "screens/meta/tabbed_shop/ShopPanel.h"
#include "screens/meta/team_panel/EditTeamPanel.h"

#include <algorithm>

using namespace Pellbolt;
using namespace Pellbolt::UI;

namespace Play {
namespace {

// In the session's time, for the whole way from the start to a hub that is initialized.
constexpr double START_UP_SECONDS = 10;

// A plain function pointer is enough, because the lambdas in the table capture nothing and Push is
// a function once its panel type is given. An entry that needs more than the hub has to get it
// from Game::Data() or another global.
struct Opener {
    std::string_view name;
    void (*open)(MainPanel& hub);
};

HeroData& FirstHero() {
    // The list is a temporary, but it holds pointers, so the reference is to the hero and outlives
    // it. With no hero owned, at(0) throws.
    return *Game::Data().HeroesGroup().GetListHeroesOwned().at(0);
}

// For a screen without a Show operation.
template <class T>
void Push(MainPanel& hub) {
    // The panel is looked up beneath the hub's own object by its type, so it has to be there
    // already. LoadingPanel is spawned in its table entry instead.
    hub.PushPanelToTop(hub.Owner().Find<T>(true));
}

void OpenHeroPanel(MainPanel& hub, HeroPanel::Tab tab) {
    // Pushed first and refreshed after, so the refresh with the chosen tab has the last word on
    // what is shown. HeroPanel and UpgradePanel both come here with the same tab.
    Push<HeroPanel>(hub);
    hub.HeroPanel()->Refresh(tab);
}

// The hub itself opens this popup only while the machine rests.
void PromptSlotGame(MainPanel& hub) {
    Push<SlotMessagePopup>(hub);
    // Prompts once the popup is on the panel stack, calling directly what the hub would do in its
    // own time.
    hub.Owner().Find<SlotMessagePopup>()->promptPlay();
}

// clang-format off
const Opener OPENERS[] = {
    // The battle
    {"GameplayPanel", [](MainPanel& hub) { hub.ShowGameplayPanel(); }},
    {"MessagesPopup", [](MainPanel& hub) { hub.ShowMessagePopup(MessagesPopup::LockFeatureMessage()); }},

    // The end of a floor, and offers
    {"VictoryPopup", [](MainPanel& hub) { hub.ShowVictoryPopup(); }},
    {"RewardsPopup", [](MainPanel& hub) { hub.ShowRewardsPopup({IDs::REWARD_TYPE_CASH_BY_MINUTES, -1, 6}, "Floor 4 Completed", false); }},
    {"RescuePopup", [](MainPanel& hub) { hub.ShowRescuePopup({IDs::REWARD_TYPE_UNLOCK_HERO, 3, 1}); }},
    {"MysteryPopup", [](MainPanel& hub) { hub.ShowMysteryPopup(Game::Data().EnemiesGroup().OpenChest()); }},
    {"RewardHeroPopup", [](MainPanel& hub) { hub.ShowRewardHeroPopup({IDs::REWARD_TYPE_UNLOCK_HERO, 2, 1}, true, false); }},
    {"SecondChancePanel", [](MainPanel& hub) { hub.ShowSecondChancePanel(*Game::Data().HeroesGroup().GetHeroData(2)); }},
    {"WorldBossPopup", [](MainPanel& hub) { hub.ShowWorldBossPopup(); }},
    {"VictoryWorldBossPopup", [](MainPanel& hub) { hub.ShowVictoryWorldBossPopup(); }},
    {"LoseWorldBossPopup", [](MainPanel& hub) { hub.ShowLoseWorldBossPopup(); }},
    {"ChoiceHeroPopup", [](MainPanel& hub) { hub.ShowChoiceHeroPopup(*Game::Data().HeroesGroup().GetHeroData(4)); }},
    {"UpgradeHero", [](MainPanel& hub) { hub.ShowHeroPanel(2); }},
    {"PopupAskVideo", [](MainPanel& hub) { hub.ShowPopupAskRdBooster(); }},

    // Gifts and luck
    {"DailyReward", [](MainPanel& hub) { hub.ShowDailyRewardPanel(); }},
    {"DailyRewardPanel", [](MainPanel& hub) { hub.PushPanelToTop(hub.DailyRewardPanel()); hub.DailyRewardPanel()->Init(Game::Data().DailyRewardGroup()); }},
    {"ChickenRewardPopup", [](MainPanel& hub) { hub.ShowChickenRewardPopup(Game::Data().ChickenData().GetChickenRewards().GetReward()); }},
    {"TimeRewardPopup", [](MainPanel& hub) { hub.ShowTimeRewardPopup(); }},
    {"EconomyPanel", [](MainPanel& hub) { hub.ShowEconomyPanel(LogicAPI::GetCashWinFloor()); }},
    {"RankingRewardPopup", [](MainPanel& hub) { hub.ShowRankingRewardsPopup({IDs::REWARD_TYPE_CURRENCY, IDs::CURRENCY_GOLD, 20}, "New Record!", "You have climbed higher than ever."); }},
    {"ShowRewardPopup", [](MainPanel& hub) { hub.ShowRewardPopup({IDs::REWARD_TYPE_BOOSTERS, 1, 120}); }},
    {"SpinningWheel", [](MainPanel& hub) { hub.ShowSpinningWheel(); }},
    {"SlotPopup", [](MainPanel& hub) { hub.ShowSlotPanel(); }},
    {"SlotMessagePopup", PromptSlotGame},

    // Castle, shop and settings
    {"SettingPanel", [](MainPanel& hub) { hub.ShowSettingPanel(); }},
    {"GiftCodePanel", [](MainPanel& hub) { hub.ShowSettingPanel(); hub.SettingPanel()->OnBtnGiftCode_Pressed(); }},
    {"CloudPanel", [](MainPanel& hub) { hub.ShowSettingPanel(); hub.SettingPanel()->OnBtnCloudData_Pressed(); }},
    {"CreditPanel", [](MainPanel& hub) { hub.ShowSettingPanel(); hub.SettingPanel()->Owner().FindNamed("mTabCredits")->Get<Engine::Toggle>()->SetOn(true); }},
    {"RatePopup", Push<RatePopup>},
    {"DebugPanel", [](MainPanel& hub) { hub.ShowDebugPanel(); }},
    {"TestEffectPanel", [](MainPanel& hub) { hub.ShowTestEffectPanel(); }},
    {"Castle", [](MainPanel& hub) { hub.ShowCastlePanel(); }},
    {"Shop", [](MainPanel& hub) { hub.ShowShopPanel(); }},
    {"ShopPanel", [](MainPanel& hub) {
        // Shows the panel itself, whereas the entry "Shop" leaves the choice to the hub. Without
        // the hub's help, the data has to be handed over by Init.
        hub.PushPanelToTop(hub.ShopPanel());
        hub.ShopPanel()->Init(Game::Data().ShopGroup());
    }},
    {"OpenChestPanel", [](MainPanel&) {
        // Does not use the hub: it claims the first chest of the shop in the save, so opening this
        // screen is not just a look at it.
        Game::Data().ShopGroup().dicTypeShop().at(IDs::SHOP_TYPE_CHEST).front()->ClaimReward(0);
    }},

    // The team
    {"EditTeam", [](MainPanel& hub) { hub.ShowEditTeamPanel(*hub.GameplayPanel()->HeroButtons().front()); }},
    {"EditTeamPanel", [](MainPanel& hub) { hub.PushPanelToTop(hub.EditTeamPanel()); hub.EditTeamPanel()->Init(*hub.GameplayPanel()->HeroButtons().front()); }},
    {"HeroPanel", [](MainPanel& hub) { OpenHeroPanel(hub, HeroPanel::Tab::Upgrade); }},
    {"UpgradePanel", [](MainPanel& hub) { OpenHeroPanel(hub, HeroPanel::Tab::Upgrade); }},
    {"PerkPanel", [](MainPanel& hub) { OpenHeroPanel(hub, HeroPanel::Tab::Perk); }},
    {"EvolvePanel", [](MainPanel& hub) { hub.ShowEvolvePanel(FirstHero()); }},
    {"FusePanel", [](MainPanel& hub) { hub.ShowFusePanel(FirstHero()); }},

    // What the game has but never opens
    {"MainMenuPanel", Push<MainMenuPanel>},
    {"LoadingPanel", [](MainPanel& hub) { hub.PushPanelToTop(&hub.Owner().Spawn("LoadingPanel", &LoadingPanel::Build)); }},
    {"SystemPanel", [](MainPanel&) { SystemPanel::Instance()->ShowMessagePopup(MessagesPopup::LockFeatureMessage()); }},
};
// clang-format on

} // namespace

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    // The names come in the order of the table, so a new entry there is listed without further
    // work.
    for (const Opener& opener : OPENERS)
        names.emplace_back(opener.name);
    return names;
}

void OpenScreen(Session& session, const std::string& name) {
    // Looked up before the session runs, so a wrong name fails at once and not after the wait. The
    // match is exact, including upper and lower case.
    const Opener* opener = std::ranges::find(OPENERS, name, &Opener::name);
    if (opener == std::end(OPENERS))
        throw std::runtime_error("there is no such screen");
    // Returns as soon as the hub is ready, so a battle already begun costs no long wait. False
    // means the time ran out.
    if (!session.RunUntil([] { return Game::Hub() != nullptr; }, START_UP_SECONDS))
        throw std::runtime_error("the battle has not begun");
    // The wait has just shown that the hub is not null, and no frame runs in between.
    opener->open(*Game::Hub());
    // Gives the game one frame with the new screen before the caller goes on.
    session.RunFrames(1);
}

} // namespace Play
