/*
 * Lets the battle talk to the screen: calls arrive through the BattleHud overrides and are written
 * straight into labels, bars and figures, while the hub opens and covers the same object as a
 * PellboltBasePanel. Build makes the widget tree and fills the raw pointers below, so it has to
 * run before the other members are used; the pointers refer to widgets that live in that tree.
 * Methods that return a Routine spread their work over several frames, and what they need after a
 * wait has to be still valid then. Boss fights, Fatality and the tutorial switch some of the same
 * widgets, so a change to one must keep the others' switches in mind.
 */
#pragma once

#include "battle/ports/BattleHud.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Button;
class Image;
class Label;
class Skeleton;
} // namespace Engine

namespace Utilities {
class HoledLayerMask;
}

namespace Pellbolt {
class BannerViewController;
class CurrencyView;
class HeroData;
struct HeroPreUnlockOffEvent;
struct UnlockedNoAds;
} // namespace Pellbolt

class BloodCanvas;
class GameplayController;
class TapMechanics;

namespace Pellbolt::UI {

class BoosterView;
class HudTab;

// The HUD, at the bottom of the hub's stack: balances, progress, hero slots, the ways to the other screens and the
// tutorial's pointers. It pauses the battle while another screen covers it. Each topic has a source file of its own.
class GameplayPanel : public PellboltBasePanel, public BattleHud {
public:
    static GameplayPanel& Build(Engine::Object& object);

    // Starts the battle and sends the team in.
    void Init() override;
    ::TapMechanics& TapMechanics() const { return *mTapMechanics; }
    // The function shares its name with the global class, so the return type needs the leading ::.
    // In the methods, GameplayController() calls this function and does not construct an object.
    static ::GameplayController& GameplayController();

    Engine::Vec3 GoldTarget() const override;
    Engine::Vec3 CashTarget() const override;
    Engine::Vec3 GetCashIconPos() const override;

    // ---- Hero slots
    const std::vector<HeroButton*>& HeroButtons() const override { return mHeroButtons; }
    // Gives null for an index outside the slots, so a hero's slot number can be passed without a
    // check beforehand.
    Engine::Object* GetHeroButton(int index) const override;
    void AddHero(HeroButton& heroButton) override;
    // Shows as many slots as the player has heroes for.
    void CheckHeroCanUnlockCount();

    // ---- What the floors unlock
    void CheckTab();
    void CheckNotifiShop();
    void CheckDailyRewardPopup() override;
    void CheckOpenPopupDailyReward() override;
    // After that many seconds.
    void ShowCountWheel(int wait);
    void ShowCountTimeReward();

    // ---- Boosters
    void ClearBooster() override;
    void AddBooster(InfoItemShopData& item) override;
    Engine::Component* GetBoosterView(int boosterId) const override;
    void ShowEffectBoostBonusCooldownFatality() override;
    void HideEffectBoostBonusCooldownFatality() override;

    // ---- Floors and bosses
    void UpdateInfoFloor(int floor, int wave, int waveCount) override;
    void UpdateHpWave(float percent) override;
    void UpdateTopUser(int rank, int beatPercentage) override;
    void WarningBoss(int floor) override;
    void WarningWorldBoss() override;
    void OnInfoBoss(int floor) override;
    void UpdateInfoBoss(float percent) override;
    void OffInfoBoss(bool bossDied) override;
    void TurnOffGroupButtonsWhenFatality() override;
    void TurnOnGroupButtonsWhenFatality() override;
    void OnLoadingWorldBoss() override;
    void OnInfoWorldBoss() override;
    void OffInfoWorldBoss() override;
    Engine::Routine IEShowBtnCallBoss();
    Engine::Routine IEShowBtnLeaveBoss();

    // ---- Overlays
    void ShowBloodInCamera(bool top) override;
    void ShowHeadInCamera(Engine::Vec2 position, const Engine::Sprite* head) override;
    void ShowVictory() override;
    void HideVictory() override;
    void ReloadBannerView();
    void HideBannerView() override {}

    // ---- Tutorial pointers
    void ShowTutorial(Engine::Object& target, bool force, bool flipHand) override;
    void HideTutorial() override;
    void ShowTutorialTap() override;
    void HideTutorialTap() override;
    void ShowTutorialTap314() override;
    void HideTutorialTap314() override;
    void ShowTutorialTapTapTap() override;
    void ShowTutorialUpgrade(Engine::Object& btnUpgrade) override;
    void ShowTutorialFatality(Engine::Object& btnSkill) override;
    void ShowTutorialCallBoss() override;
    void ShowTutorialChicken() override {}
    void TutUpgradeHandleAnimationStateEvent(const std::string& event);

private:
    // A tutorial message: the skin of its board, and its words.
    struct Lesson {
        // Neither pointer owns its characters. The lessons are built from string literals, which
        // outlive the frames that IEShowTutorialMessage waits before reading them; a pointer into
        // a temporary string would dangle by then.
        const char* skin;
        const char* text;
    };

    void BuildHeader();
    void BuildProgress();
    void BuildShortcuts();
    void BuildFooter();
    void BuildOverlays();

    void OnCreated() override;
    void OnAppPause(bool paused) override;
    void WireButtons();
    void OnMainPanelChildShow(PellboltBasePanel* panel);
    void OnMainPanelChildHide(PellboltBasePanel* panel);
    void OnUnlockedNoAds(const UnlockedNoAds& /*event*/) {}
    Engine::Routine IECheckSecondChance();
    void ShowSlotGlow(bool shown);

    // The event is not read, since the number of slots is taken afresh from the roster. One body
    // can therefore answer any event type that means the roster has changed.
    template <class Event>
    void OnRosterChanged(const Event& /*event*/) {
        CheckHeroCanUnlockCount();
    }
    void OnHeroWithdrawn(const HeroPreUnlockOffEvent& event);
    void PlaceTeam();

    void CheckCastle();
    void CheckLuckButtons();
    void RefreshMine();
    Engine::Routine CountTimeReward();
    Engine::Routine CountWheel(int wait);

    void ShowBossBanner(std::string_view skin, const char* text);
    void AnimBoss_Complete();
    void ShowBossTime(bool shown);
    void ShowWorldBossBar(int bar);
    void ShowBtnCallBoss();

    void PointAt(Engine::Object& target, bool force);
    void PointAtField(Engine::Vec2 hand, bool force);
    void ShowTutorialMessage(Lesson lesson);
    void ReleaseTutorialMessage();
    void BtnTutorialTap314_Pressed();
    void TutHandleAnimationStateEvent(const std::string& event);
    void AnimTutorial_Complete();
    // The target comes as a Handle because it may be destroyed during the frame that the routine
    // waits; a plain reference could not be tested afterwards.
    Engine::Routine IEShowTutorial(Engine::Handle<Engine::Object> target, bool force, bool flipHand);
    Engine::Routine IEShowTutorialMessage(Lesson lesson);

    // The header.
    CurrencyView* mCashView = nullptr;
    CurrencyView* mGoldView = nullptr;
    // The two targets are the icons inside the currency views, not objects of their own.
    Engine::Object* mTargetGold = nullptr;
    Engine::Object* mTargetCash = nullptr;
    Engine::Button* mBtnSetting = nullptr;
    Engine::Label* mTxtFloor = nullptr;
    Engine::Label* mTxtWave = nullptr;
    Engine::Label* mTxtTopUser = nullptr;
    // In an ordinary wave this is the whole wave's health. Against the world boss it is only the
    // bar being emptied now, one of five.
    Engine::Image* mImgHpWave = nullptr;
    Engine::Image* mImgBossTime = nullptr;
    // The group and the button inside it are separate switches. Fatality switches the group, the
    // course of the fight switches the button, and the button is visible only when both are on. So
    // after a Fatality it returns just as it was, shown or hidden.
    Engine::Object* mGroupCallBoss = nullptr;
    Engine::Button* mBtnCallBoss = nullptr;
    Engine::Component* mTutorialCallBoss = nullptr;
    Engine::Object* mGroupLeaveBoss = nullptr;
    Engine::Button* mBtnLeaveBoss = nullptr;

    // The sides.
    Engine::Button* mBtnDailyReward = nullptr;
    Engine::Button* mBtnTimeReward = nullptr;
    Engine::Object* mObjNotifiTimeReward = nullptr;
    Engine::Skeleton* mModelTimeReward = nullptr;
    Engine::Label* mTxtTimeReward = nullptr;
    Engine::Button* mBtnSlot = nullptr; // the wheel
    Engine::Label* mTxtSlotCooldown = nullptr;
    Engine::Skeleton* mSlotIconAnimation = nullptr;
    Engine::Object* mFreeSlotNotification = nullptr;
    Engine::Button* mBtnSlotMachine = nullptr;
    Engine::Button* mBtnWorldBoss = nullptr;
    Engine::Label* mTxtEliteBoss = nullptr;
    // Views stay here for reuse, so a view in the list may be inactive; GetBoosterView passes over
    // those.
    std::vector<BoosterView*> mBoosterViewsPool;
    Engine::Object* mBoosterViewsGrid = nullptr;

    // The footer.
    std::vector<HeroButton*> mHeroButtons;
    Engine::Object* mGroupHeroButtons = nullptr;
    HudTab* mBtnHero = nullptr;
    HudTab* mBtnCastle = nullptr;
    HudTab* mBtnShop = nullptr;
    Engine::Skeleton* mBtnCastleNoti = nullptr;
    Engine::Object* mObjNotifiShop = nullptr;
    BannerViewController* mBannerViewController = nullptr;

    // The overlays.
    ::TapMechanics* mTapMechanics = nullptr;
    BloodCanvas* mBloodCanvas = nullptr;
    Engine::Image* mImgBlackForVictory = nullptr;
    Engine::Object* mImgLoading = nullptr;
    Engine::Skeleton* mModelTxtBoss = nullptr;
    Engine::Label* mTxtBoss = nullptr;
    Engine::Object* mBtnChicken = nullptr;
    // Stands for the battlefield in the tap lessons, giving the mask a target where there is no
    // real button.
    Engine::Button* mBtnTutorialTap314 = nullptr;
    Utilities::HoledLayerMask* mInputMasker = nullptr;
    Engine::Skeleton* mModelTxtTutorial = nullptr;
    Engine::Label* mTxtTutorial = nullptr;

    // The roster as PlaceTeam last read it. AddHero searches this list, so it finds nobody before
    // the first PlaceTeam.
    std::vector<HeroData*> mHeroDatas;
    Engine::RoutineHandle spinCoroutine;
    // The pointer that is still waiting for its frame. HideTutorial stops it, or it would appear
    // after the tutorial had been hidden.
    Engine::RoutineHandle mPendingPointer;
    // Counts from 1 for the first bar to 5 for the last. Zero matches no bar, so the next one is
    // sure to write its text.
    int mShownWorldBossBar = 0;
    // While this is false, UpdateInfoFloor leaves the luck buttons alone.
    bool mInitialized = false;
    bool mIsShowingBoosterBonusCooldownFatality = false;
    bool mPause = false;
    bool isChecked = false; // the daily reward has opened by itself
    bool lastCanClaimMine = false;
};

} // namespace Pellbolt::UI
