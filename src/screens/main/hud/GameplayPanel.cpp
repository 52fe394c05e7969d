/*
 * Runs the HUD: it ties the buttons to the hub's Show methods and to the battle controller, and it
 * reacts to what the hub lays over it. While another panel covers the HUD the battle runs in slow
 * motion, and mPause remembers this so that a start is matched by one end. When the player returns
 * to the game, it also checks whether an open second chance panel is still needed.
 */
#include "screens/main/hud/GameplayPanel.h"

#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroButton.h"
#include "battle/tap/TapMechanics.h"
#include "core/hub/LmGame.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/GameState.h"
#include "game/state/constants/SoundIDs.h"
#include "game/state/events/GameEvents.h"
#include "game/state/wallet/CurrencyView.h"
#include "screens/common/HudTab.h"
#include "screens/main/battle_popups/SecondChancePanel.h"
#include "screens/main/hub/MainPanel.h"
#include "services/ads/pacing/BannerViewController.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;
using Lumafen::LmGame;

namespace Pellbolt::UI {

namespace {

MainPanel& Hub() {
    // Dereferences the instance, which is null outside the main scene, so the HUD's code may run
    // only while the hub exists.
    return *MainPanel::instance();
}

} // namespace

GameplayController& GameplayPanel::GameplayController() {
    return *::GameplayController::Instance();
}

void GameplayPanel::Init() {
    ClearBooster();
    mCashView->Init(IDs::CURRENCY_CASH);
    mGoldView->Init(IDs::CURRENCY_GOLD);
    mTapMechanics->Init();
    mBtnCallBoss->SetActive(false);
    mBtnLeaveBoss->SetActive(false);
    // The scene before may have ended under a popup, and so in a pause.
    GameplayController().SlowMotionEnd();
    GameplayController().Init(*this);
    for (int index = 0; HeroButton * slot : mHeroButtons)
        slot->Init(*this, index++);
    PlaceTeam();
    // Set last, so that OnAppPause ignores a return to the game that comes before the HUD is set
    // up.
    mInitialized = true;
}

void GameplayPanel::OnCreated() {
    PellboltBasePanel::OnCreated();
    WireButtons();
    CheckLuckButtons();

    Hub().onAnyChildHide.Add(this, &GameplayPanel::OnMainPanelChildHide);
    Hub().onAnyChildShow.Add(this, &GameplayPanel::OnMainPanelChildShow);
    LmGame::AddListener<HeroPreUnlockOnEvent>(this, &GameplayPanel::OnRosterChanged<HeroPreUnlockOnEvent>);
    LmGame::AddListener<HeroPreUnlockOffEvent>(this, &GameplayPanel::OnHeroWithdrawn);
    LmGame::AddListener<HeroUnlockEvent>(this, &GameplayPanel::OnRosterChanged<HeroUnlockEvent>);
    LmGame::AddListener<UnlockedNoAds>(this, &GameplayPanel::OnUnlockedNoAds);
    mModelTxtTutorial->onEvent.Add(this, &GameplayPanel::TutHandleAnimationStateEvent);

    CheckNotifiShop();
    SoundManager::Instance().PlayMusic(SoundIDs::MUSIC_BG, true);
    ShowCountTimeReward();
    CheckTab();
}

void GameplayPanel::WireButtons() {
    MainPanel* hub = &Hub();
    mBtnSetting->onClick.Add(hub, &MainPanel::ShowSettingPanel);
    mBtnDailyReward->onClick.Add(hub, &MainPanel::ShowDailyRewardPanel);
    mBtnTimeReward->onClick.Add(hub, &MainPanel::ShowTimeRewardPopup);
    mBtnSlot->onClick.Add(hub, &MainPanel::ShowSpinningWheel);
    mBtnSlotMachine->onClick.Add(hub, &MainPanel::ShowSlotPanel);
    mBtnShop->Button().onClick.Add(hub, &MainPanel::ShowShopPanel);
    // The tab stands for no hero of its own, so the first slot is handed over; the list must not
    // be empty.
    mBtnHero->Button().onClick.Add([this] { Hub().ShowEditTeamPanel(*mHeroButtons.front()); });
    mBtnCastle->Button().onClick.Add([this] {
        mBtnCastleNoti->SetActive(false);
        Hub().ShowCastlePanel();
    });
    mBtnWorldBoss->onClick.Add([] {
        // Asked at each press, not when the button is wired. A press while the fight is not
        // available does nothing.
        if (GameplayController().CanPlayWorldBoss())
            Hub().ShowWorldBossPopup();
    });
    mBtnCallBoss->onClick.Add([this] {
        GameplayController().CallBoss();
        MainPanel::GameData().TutorialsGroup().DoneCallBoss();
        HideTutorial();
    });
    mBtnLeaveBoss->onClick.Add([] { GameplayController().LeaveBoss(); });
    mBtnTutorialTap314->onClick.Add(this, &GameplayPanel::BtnTutorialTap314_Pressed);
}

void GameplayPanel::OnMainPanelChildShow(PellboltBasePanel* /*panel*/) {
    // The order matters: with the HUD on top mPause is left untouched. Otherwise the exchange sets
    // it and returns its old value, so with the shop opened over the HUD and a popup over the
    // shop, only the shop starts the slow motion.
    if (Hub().IsHudOnTop() || std::exchange(mPause, true))
        return;
    ShowSlotGlow(false);
    GameplayController().EndShakeCamera();
    GameplayController().SlowMotionStart(GameplayConfig::SLOWMOTION_POPUP_RATIO);
}

void GameplayPanel::OnMainPanelChildHide(PellboltBasePanel* /*panel*/) {
    // Closing a popup that lay over the shop leaves the shop on top, and the battle stays slow.
    // Closing the shop brings the HUD back, and the exchange below then ends the slow motion once.
    if (!Hub().IsHudOnTop())
        return;
    if (std::exchange(mPause, false)) {
        // The glow was put out when the HUD was covered, and it returns only if its flag holds
        // now.
        ShowSlotGlow(mIsShowingBoosterBonusCooldownFatality);
        GameplayController().SlowMotionEnd();
    }
    if (!GameplayController().inWorldBoss)
        CheckTab();
}

void GameplayPanel::OnAppPause(bool paused) {
    // Only the return to the game matters here, not the leaving of it.
    if (!paused && mInitialized)
        StartRoutine(IECheckSecondChance());
}

// Heroes whose time ran out while the player was away need no second chance.
Routine GameplayPanel::IECheckSecondChance() {
    co_await NextFrame();
    // Looked up after the wait, since the top panel may have changed during that frame.
    if (Hub().TopPanel() != Hub().SecondChancePanel())
        co_return;
    // Must come before the test, which has to judge the heroes as they stand after the time away.
    GameplayController().ForwardHeroes();
    // The panel on top is the second chance one, as checked above with no wait since, so this
    // closes that panel and no other.
    if (!GameplayController().IsHeroDieEnough())
        Hub().TopPanel()->Back();
}

Vec3 GameplayPanel::GoldTarget() const {
    return mTargetGold->Position();
}

Vec3 GameplayPanel::CashTarget() const {
    return mTargetCash->Position();
}

Vec3 GameplayPanel::GetCashIconPos() const {
    return mCashView->ImgIcon()->Position();
}

void GameplayPanel::ShowVictory() {
    mImgBlackForVictory->SetActive(true);
}

void GameplayPanel::HideVictory() {
    mImgBlackForVictory->SetActive(false);
}

void GameplayPanel::ReloadBannerView() {
    mBannerViewController->Reload();
}

} // namespace Pellbolt::UI
