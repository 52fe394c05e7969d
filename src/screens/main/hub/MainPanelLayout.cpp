/*
 * Builds the hub's object tree: the canvas with its camera, the back layer, a child for each
 * screen and last the overlays. Every screen is put to sleep as it is built, and all but the menu
 * have their address stored in a field of the hub. MainPanel::Init later finds the screens by
 * walking the children, while the Show methods push them through those fields, so a new screen
 * needs both a field and an AddScreen call here.
 */
#include "battle/SortingOrders.h"
#include "engine/base/TypeName.h"
#include "engine/ui/Canvas.h"
#include "screens/main/battle_popups/ChoiceHeroPopup.h"
#include "screens/main/battle_popups/LoseWorldBossPopup.h"
#include "screens/main/battle_popups/SecondChancePanel.h"
#include "screens/main/battle_popups/VictoryWorldBossPopup.h"
#include "screens/main/battle_popups/WorldBossPopup.h"
#include "screens/main/castle/Castle.h"
#include "screens/main/daily/DailyReward.h"
#include "screens/main/daily/DailyRewardPanel.h"
#include "screens/main/developer/DebugPanel.h"
#include "screens/main/effects/UIFXManager.h"
#include "screens/main/floor_end/MysteryPopup.h"
#include "screens/main/floor_end/RescuePopup.h"
#include "screens/main/floor_end/RewardHeroPopup.h"
#include "screens/main/floor_end/RewardsPopup.h"
#include "screens/main/floor_end/VictoryPopup.h"
#include "screens/main/gifts/ChickenRewardPopup.h"
#include "screens/main/gifts/EconomyPanel.h"
#include "screens/main/gifts/RankingRewardPopup.h"
#include "screens/main/gifts/ShowRewardPopup.h"
#include "screens/main/gifts/TimeRewardPopup.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hub/UICamera.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/main/loading/MainMenuPanel.h"
#include "screens/main/loading/WaitingSign.h"
#include "screens/main/luck/SlotMessagePopup.h"
#include "screens/main/luck/SlotPopup.h"
#include "screens/main/luck/SpinningWheel.h"
#include "screens/main/offers/PopupAskVideo.h"
#include "screens/meta/chest/OpenChestPanel.h"
#include "screens/meta/evolve/EvolvePanel.h"
#include "screens/meta/hero_panel/HeroPanel.h"
#include "screens/meta/perks/FusePanel.h"
#include "screens/meta/settings/RatePopup.h"
#include "screens/meta/settings/SettingPanel.h"
#include "screens/meta/shop/Shop.h"
#include "screens/meta/system/TestEffectPanel.h"
#include "screens/meta/tabbed_shop/ShopPanel.h"
#include "screens/meta/team_panel/EditTeamPanel.h"
#include "screens/meta/team_screen/EditTeam.h"
#include "screens/meta/upgrade/UpgradeHero.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

// A screen sleeps until it is first pushed, which is after its Init.
template <class T>
void AddScreen(Object& hub, T*& field) {
    // T is deduced from the field, and the object is named after it. Fields of the same type thus
    // get objects of the same name, as the three PopupAskVideo ones do, and only the fields tell
    // them apart.
    field = &hub.Spawn(TypeName(typeid(T)), [](Object& object) -> T& {
        T& screen = T::Build(object);
        // Done inside the builder, so the screen is already inactive when Spawn returns.
        object.SetActive(false);
        return screen;
    });
}

Button& AddBackLayer(Object& hub) {
    // The button goes on the shade's own object, which is why PlaceBackLayer can show, hide and
    // move both through mBtnBackLayer->Owner().
    Object& layer = AddShade(hub).Owner();
    layer.name = "mBtnBackLayer";
    layer.SetActive(false);
    return layer.Add<Button>();
}

} // namespace

MainPanel& MainPanel::Build(Object& object) {
    auto& hub = object.Add<MainPanel>();
    hub.canvas = &object.Add<Engine::Canvas>(SortingOrders::HUB);
    // Needs the UICamera to have been built before the hub is.
    hub.canvas->camera = &UICamera::Instance().Camera();
    hub.mBtnBackLayer = &AddBackLayer(object);

    // The hub has no field for the menu, so this pointer serves only to tell AddScreen the type;
    // the object itself stays on as a child.
    MainMenuPanel* menu = nullptr;
    AddScreen(object, menu);
    AddScreen(object, hub.mGameplayPanel);
    AddScreen(object, hub.mMessagePopup);

    // Floor ends and the battle
    AddScreen(object, hub.mVictoryPopup);
    AddScreen(object, hub.mRewardsPopup);
    AddScreen(object, hub.mRescuePopup);
    AddScreen(object, hub.mMysteryPopup);
    AddScreen(object, hub.mRewardHeroPopup);
    AddScreen(object, hub.mSecondChancePanel);
    AddScreen(object, hub.mWorldBossPopup);
    AddScreen(object, hub.mVictoryWorldBossPopup);
    AddScreen(object, hub.mLoseWorldBossPopup);
    AddScreen(object, hub.mChoiceHeroPopup);
    AddScreen(object, hub.mUpgradePanel);
    // Three objects of one class, so that each offer keeps its own contents and the stack can tell
    // them apart.
    AddScreen(object, hub.mPopupAskVideo);
    AddScreen(object, hub.mPopupAskVideoTimeBoss);
    AddScreen(object, hub.mPopupAskVideoBoosterDuration);

    // Heroes
    AddScreen(object, hub.mEditTeam);
    AddScreen(object, hub.mEditTeamPanel);
    AddScreen(object, hub.mHeroPanel);
    AddScreen(object, hub.mEvolvePanel);
    AddScreen(object, hub.mFusePanel);

    // Luck and rewards
    AddScreen(object, hub.mDailyReward);
    AddScreen(object, hub.mDailyRewardPanel);
    AddScreen(object, hub.mChickenRewardPopup);
    AddScreen(object, hub.mTimeRewardPopup);
    AddScreen(object, hub.mEconomyPanel);
    AddScreen(object, hub.mRankingRewardPopup);
    AddScreen(object, hub.mShowRewardPopup);
    AddScreen(object, hub.mSpinningWheel);
    AddScreen(object, hub.mSlotPopup);
    AddScreen(object, hub.mSlotMessagePopup);

    // Castle, shop and settings
    AddScreen(object, hub.mSettingPanel);
    AddScreen(object, hub.mRatePopup);
    AddScreen(object, hub.mDebugPanel);
    AddScreen(object, hub.mTestEffectPanel);
    AddScreen(object, hub.mCastle);
    AddScreen(object, hub.mShop);
    AddScreen(object, hub.mShopPanel);
    // Despite its name this field holds the OpenChestPanel, which ShowOpenChestPanel pushes.
    AddScreen(object, hub.mOpenShopPanel);

    hub.mUIWidgets = &object.Spawn("UITooltips", &UI::UITooltips::Build);
    // Kept as a plain object that ShowAdsLoading and HideAdsLoading switch on and off. It is not
    // pushed, so it does not take part in the choice of the top panel.
    hub.mAdsLoading = &AddWaitingSign(object, "mAdsLoading", SHADE);
    object.Spawn(UIFXManager::NAME, &UIFXManager::Build);
    return hub;
}

} // namespace Pellbolt::UI
