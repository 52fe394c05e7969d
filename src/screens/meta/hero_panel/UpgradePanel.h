#pragma once

#include "screens/main/hub/PellboltBasePanel.h"
#include "screens/meta/hero_widgets/EvolveStars.h"
#include "screens/meta/hero_widgets/GainTexts.h"
#include "screens/meta/hero_widgets/StatList.h"
#include "screens/meta/hero_widgets/WeaponList.h"

#include <array>

class ParticleMan;

namespace Utilities {
class HoledLayerMask;
}

namespace Pellbolt {
struct CurrencyChangedEvent;
}

namespace Pellbolt::UI {

class Carousel;
class FatalityInfo;
class GearButton;
class HeroCard;
class HeroPoser;
class LevelBar;

// The hero panel's first tab: a hero's stats and moves, its weapons and gear, and the buttons that make it stronger.
class UpgradePanel : public PellboltBasePanel {
public:
    // The places in the gear carousel.
    static constexpr int MAX_FAKE = 5;

    // Inactive.
    static UpgradePanel& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    // The hero is at `index` among the `lengthHero` on the field; beyond them, if it is not fighting.
    void Init(Pellbolt::HeroData& heroData, int lengthHero, int index);
    bool Back() override;
    Pellbolt::HeroData* HeroData() const { return mHeroData; }
    void RefreshPanel();
    void RefreshStats();
    void SwitchWeapon();
    void OnUseWeapon(WeaponInfo& cell);
    void OnTogNavigations_Click(int index);
    void OnBtnWeaponLeft_Click() {}
    void OnBtnWeaponRight_Click() {}

    // ---- Levels and evolution
    void OnBtnUpgrade_Down();
    void OnBtnUpgrade_Up();
    // Offers cash for a video after a tap that could not buy a level.
    void OnBtnUpgrade_Click();
    // Buys one level.
    void OnBtnUpdate_Click();
    void OnBtnEvolve_Click();
    void OnBtnAdsEvolve_Click() {}
    void ResetAddStatMore() { mGainTexts.Reset(); }

    // ---- Gear
    void Choice(GearButton& cell);
    // Scrolls to the cell, and puts its gear on if that is unlocked.
    void ShowInfoGear(GearButton& cell);
    bool ScrollMoving() const;
    void BtnPre_Pressed() { StepGear(-1); }
    void BtnNext_Pressed() { StepGear(1); }

    // ---- The tutorial
    // Completes its upgrade step.
    void HideTutorial();
    Engine::Routine IEShowTutEvolve();

    Utilities::HoledLayerMask* mInputMasker = nullptr;

private:
    struct Navigation {
        Utilities::JustButton* button = nullptr;
        HeroCard* card = nullptr;
        Engine::Object* checkMask = nullptr;
    };

    // What one press of the level-up button has done so far.
    struct Press {
        static constexpr float FIRST_REPEAT = 0.2f;

        bool isUpdate = false; // still held
        int mCountUpgrade = 0;
        float mCountTimeHold = 0;
        float countTimeUpdate = 0;
        float timeUpdate = FIRST_REPEAT;
        bool iShowPopup = false;
        bool isWarningMaxLevel = false;
    };

    static bool IsInTutorial();

    void BuildStage(Engine::Object& body);
    void BuildNavigation(Engine::Object& body);
    void BuildEquipment(Engine::Object& body);
    void BuildButtons(Engine::Object& body);

    void OnStart() override;
    void OnUpdate() override;
    void OnDisabled() override { OnBtnUpgrade_Up(); }
    Engine::Routine IEShowTutUpgrade();
    void PointAt(Utilities::JustButton& button, bool forced);
    void ListenTo(Pellbolt::HeroData& hero);
    void RefreshNavigation(int lengthHero, int index);
    void RefreshFaTality();

    void RefreshBtn();
    void RefreshBtnUpgrade(const CurrencyChangedEvent& event);
    void ShowUpgradePrice();
    void UpgradeHeroShowStat();

    void FillGears();
    void StepGear(int by);
    int IndexOf(const GearButton* cell) const;
    Engine::Routine IEFocus(GearButton* cell);

    HeroPoser* mPoser = nullptr;
    EvolveStars mStars;
    Engine::Label* mTxtName = nullptr;
    LevelBar* mLevelBar = nullptr;
    StatList mStats;
    GainTexts mGainTexts;
    std::vector<ParticleMan*> mFXUpLevelsPool;
    Engine::Object* mFxAddGroup = nullptr;
    std::array<Navigation, 5> mTogNavigations;
    Engine::Object* mRectFatalityContainer = nullptr;
    std::vector<FatalityInfo*> mListFatality;
    WeaponList mWeapons;
    Carousel* mCarousel = nullptr;
    std::vector<GearButton*> mGearButtons;
    Utilities::JustButton* mBtnUpdate = nullptr;
    Engine::Label* mTxtBtnUpgrade = nullptr;
    Engine::Object* mObjCYUpgrade = nullptr;
    Utilities::JustButton* mBtnEvolve = nullptr;
    Engine::Object* mObjCYEvole = nullptr;

    Pellbolt::HeroData* mHeroData = nullptr;
    WeaponInfo* mWeaponSelect = nullptr;
    GearButton* mGearButton = nullptr; // the chosen cell
    Engine::RoutineHandle mFocus;
    Press mPress;
    int mCountClickTutorialUpgrade = 0;
};

} // namespace Pellbolt::UI
