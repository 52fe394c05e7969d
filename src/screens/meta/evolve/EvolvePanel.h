/*
 * Declares a screen with two faces that share one hero: the offer, with its preview and two ways
 * to pay, and the reveal that follows a payment. Init chooses the hero and must come before the
 * refresh and the button handlers, which use the pointer unchecked.
 */
#pragma once

#include "screens/main/hub/PellboltBasePanel.h"
#include "screens/meta/hero_widgets/EvolveStars.h"
#include "screens/meta/hero_widgets/GainTexts.h"
#include "screens/meta/hero_widgets/StatList.h"
#include "screens/meta/hero_widgets/WeaponList.h"

#include <array>

// Declared outside the namespaces because the type is a global one.
class ParticleMan;

namespace Engine {
class Skeleton;
}

namespace Pellbolt::UI {

class HeroModel;
class LevelBar;

// Evolves a hero who has reached the level cap, for gold or a video, and then shows step by step what that has brought.
class EvolvePanel : public PellboltBasePanel {
public:
    static EvolvePanel& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    // The hero is kept by address, not copied, so it must outlive its use by the panel.
    void Init(Pellbolt::HeroData& pHeroData);
    bool Back() override;
    // Inside the class this method's name hides the type of the same name, which is why the type
    // is written with its namespace throughout.
    Pellbolt::HeroData* HeroData() const { return mHeroData; }
    void RefreshPanel();

    void OnBtnEvolve_Click();
    void OnBtnAdsEvolve_Click();
    void OnBtnWeaponLeft_Click() {}
    void OnBtnWeaponRight_Click() {}

private:
    // Shown in the preview as "+50%".
    static constexpr int CASH_PERCENT = 50; // more for each evolution

    // A stat before and after.
    struct Change {
        // These point to objects in the scene and are null until a row has been built.
        Engine::Object* row = nullptr;
        Engine::Label* txtOld = nullptr;
        Engine::Label* txtNew = nullptr;
    };

    static Change AddChange(Engine::Object& parent, std::string_view icon, std::string name, float y);
    void BuildOffer(Engine::Object& body);
    void BuildReveal(Engine::Object& body);

    void OnStart() override;
    void EnableButtons(bool enabled);
    void ShowModel();

    void ResetReveal();
    void CompleEvole();
    void WriteChanges();
    Engine::Routine IEShowGains();
    Engine::Routine IECompleEvole();
    void CountLevelsDown();

    Engine::Object* mGroupHero = nullptr;
    Engine::Object* mGroupStars = nullptr;
    HeroModel* mSkeletonHero = nullptr;
    EvolveStars mStars;
    StatList mStats;
    LevelBar* mLevelBar = nullptr;
    WeaponList mWeapons;
    Utilities::JustButton* mBtnEvolve = nullptr;
    Engine::Label* mTxtBtnEvolve = nullptr;
    Utilities::JustButton* mBtnAdsEvolve = nullptr;
    // Plays "high_light" while the offer can be taken and "disable" while it can't.
    Engine::Skeleton* mBtnAdsEvolveModel = nullptr;

    Engine::Image* mImgLock = nullptr; // covers the offer during the reveal
    ParticleMan* mEvolveEffect = nullptr;
    GainTexts mGainTexts;
    Engine::Object* mGroupEnd = nullptr;
    LevelBar* mLevelBarEnd = nullptr;
    Engine::Object* mGroupStatsEnd = nullptr;
    std::array<Change, 3> mChanges; // hit points, damage, cash earned
    Utilities::JustButton* mBtnContinue = nullptr;

    // Null until Init. A video's callback compares it with the hero it was started for.
    Pellbolt::HeroData* mHeroData = nullptr;
    // Both gains are written by RefreshPanel, with the plus sign already in front.
    std::string hpBig;
    std::string atkBig;
    Engine::RoutineHandle mReveal;
};

} // namespace Pellbolt::UI
