/*
 * Runs the tab on which a hero is trained and equipped. Init binds it to one hero and draws
 * everything; after that the hero's own signals drive the redraws, so a handler such as
 * OnUseWeapon changes the hero and leaves the widgets alone. The navigation buttons switch to
 * another hero on the field by calling Init again. The tutorial steps point the shared mask at a
 * button.
 */
#include "screens/meta/hero_panel/UpgradePanel.h"

#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "core/hub/LmGame.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "game/state/events/GameEvents.h"
#include "screens/common/HeroCard.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/meta/hero_panel/HeroPanel.h"
#include "screens/meta/hero_widgets/Carousel.h"
#include "screens/meta/hero_widgets/FatalityInfo.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/hero_widgets/HeroPoser.h"
#include "screens/meta/hero_widgets/LevelBar.h"
#include "screens/meta/hero_widgets/WeaponInfo.h"
#include "toolkit/tutorial/HoledLayerMask.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {

void UpgradePanel::OnStart() {
    mInputMasker->Active(false);
    mBtnUpdate->onClick.Add(this, &UpgradePanel::OnBtnUpgrade_Click);
    mBtnUpdate->onPointerDown = [this] { OnBtnUpgrade_Down(); };
    mBtnUpdate->onPointerUp = [this] { OnBtnUpgrade_Up(); };
    mBtnEvolve->onClick.Add(this, &UpgradePanel::OnBtnEvolve_Click);
    mCarousel->mBtnPre->onClick.Add(this, &UpgradePanel::BtnPre_Pressed);
    mCarousel->mBtnNext->onClick.Add(this, &UpgradePanel::BtnNext_Pressed);
    // The index is captured by value, so each button keeps its own place.
    for (int index = 0; index < std::ssize(mTogNavigations); ++index)
        mTogNavigations[index].button->onClick.Add([this, index] { OnTogNavigations_Click(index); });
    StartRoutine(IEShowTutUpgrade());
}

void UpgradePanel::Init(Pellbolt::HeroData& heroData, int lengthHero, int index) {
    // Comes first because the refreshes below read mHeroData.
    ListenTo(heroData);
    Lumafen::LmGame::AddListener<CurrencyChangedEvent>(this, &UpgradePanel::RefreshBtnUpgrade);
    // Drops a press that was meant for the previous hero.
    mPress = {};
    // The same cells now show this hero's weapons, and a remembered cell would make OnUseWeapon
    // ignore the first tap on it.
    mWeaponSelect = nullptr;
    RefreshPanel();
    mPoser->Show(heroData, heroData.GetSkinName());
    RefreshNavigation(lengthHero, index);
    FillGears();
    Utilities::ComponentExtension::Free(mFXUpLevelsPool);
    ResetAddStatMore();
}

// Leaves the old hero before joining the new one, so a repeated Init with the same hero does not
// double the handlers. A signal added below must also be in the list of those to leave.
void UpgradePanel::ListenTo(Pellbolt::HeroData& hero) {
    if (Pellbolt::HeroData* old = std::exchange(mHeroData, &hero))
        for (Signal<>* signal : {&old->onEvolve, &old->onLevelUp, &old->onUseWeapon, &old->onUseGear})
            signal->RemoveAll(this);
    // This redraws the numbers but not the figure. After an evolution EvolvePanel calls
    // SwitchWeapon for that, in time with its effects.
    hero.onEvolve.Add(this, &UpgradePanel::RefreshPanel);
    hero.onLevelUp.Add(this, &UpgradePanel::RefreshPanel);
    hero.onLevelUp.Add(this, &UpgradePanel::UpgradeHeroShowStat);
    hero.onUseWeapon.Add(this, &UpgradePanel::RefreshPanel);
    hero.onUseWeapon.Add(this, &UpgradePanel::SwitchWeapon);
    hero.onUseGear.Add(this, &UpgradePanel::RefreshStats);
    hero.onUseGear.Add(this, &UpgradePanel::SwitchWeapon);
}

bool UpgradePanel::Back() {
    mCarousel->SetShown(false);
    return PellboltBasePanel::Back();
}

void UpgradePanel::RefreshPanel() {
    RefreshBtn();
    mWeapons.Show(*mHeroData, false, [this](WeaponInfo& cell) { OnUseWeapon(cell); });
    RefreshFaTality();
    mLevelBar->SetInfo(mHeroData->Level(), mHeroData->Evolve(), false);
    RefreshStats();
    mStars.Show(mHeroData->GetIndexEvole(), mHeroData->GetStarRace());
    mTxtName->text = mHeroData->GetName();
}

void UpgradePanel::RefreshFaTality() {
    // Hands the old rows back first, so the list does not grow with each refresh.
    Utilities::ComponentExtension::Free(mListFatality);
    for (const FatalityDefinition* move : mHeroData->GetFatalitys())
        AppendFromPool(mListFatality, *mRectFatalityContainer).SetInfo(*move);
}

void UpgradePanel::RefreshStats() {
    std::vector<StatList::Stat> stats{{"Max HP", mHeroData->GetHp().GetKKKString()},
                                      {"Damage", mHeroData->GetAtk().GetKKKString()}};
    // Without gear the list has just the two rows above; gear adds its own after them.
    if (const GearData* gear = mHeroData->GetGearUse())
        std::ranges::move(StatList::StatsOf(gear->baseData(), true), std::back_inserter(stats));
    mStats.Show(stats);
}

void UpgradePanel::SwitchWeapon() {
    // The evolve screen calls this from outside, perhaps before any Init has set a hero.
    if (mHeroData)
        mPoser->Switch(*mHeroData, mHeroData->GetSkinName());
}

// Ignores the cell chosen last and cells that fail CheckUnlock. The redraw comes through
// onUseWeapon.
void UpgradePanel::OnUseWeapon(WeaponInfo& cell) {
    if (&cell == mWeaponSelect || !cell.CheckUnlock())
        return;
    mWeaponSelect = &cell;
    mHeroData->UseWeapon(cell.IdWeapon());
}

// With three heroes and index 1, buttons 0 to 2 show, and button 1 is marked and cannot be
// pressed. Index 3, for a hero who is not fighting, marks none of the visible ones.
void UpgradePanel::RefreshNavigation(int lengthHero, int index) {
    const std::vector<Pellbolt::HeroData*> heroes = HeroesOnField();
    for (int place = 0; place < std::ssize(mTogNavigations); ++place) {
        const Navigation& navigation = mTogNavigations[place];
        navigation.button->SetActive(place < lengthHero);
        navigation.button->interactable = place != index;
        navigation.checkMask->SetActive(place == index);
        // There may be fewer heroes than buttons; the cards left over are hidden and keep their
        // old content.
        if (place < std::ssize(heroes))
            navigation.card->Show(*heroes[place]);
    }
}

void UpgradePanel::OnTogNavigations_Click(int index) {
    const std::vector<Pellbolt::HeroData*> heroes = HeroesOnField();
    // The field is read afresh, and may have fewer heroes than when the buttons were drawn.
    if (index >= std::ssize(heroes))
        return;
    MainPanel::instance()->ShowHeroPanel(heroes[index]->baseData().id);
    // Follow changes the header and the remembered id only, so Init has to fill this tab.
    TheHeroPanel().Follow(*heroes[index]);
    Init(*heroes[index], static_cast<int>(heroes.size()), index);
}

bool UpgradePanel::IsInTutorial() {
    return GameData::Instance()->TutorialsGroup().IsInUpgrade();
}

void UpgradePanel::PointAt(Utilities::JustButton& button, bool forced) {
    mInputMasker->FocusToTargetImmediately(button.rectTransform(), forced);
    mInputMasker->ShowInfo();
}

Routine UpgradePanel::IEShowTutUpgrade() {
    co_await NextFrame();
    if (!IsInTutorial())
        co_return;
    mCountClickTutorialUpgrade = 0;
    PointAt(*mBtnUpdate, true);
}

Routine UpgradePanel::IEShowTutEvolve() {
    co_await NextFrame();
    PointAt(*mBtnEvolve, false);
}

// Does nothing outside the upgrade step, which lets HeroPanel::Back call it on every close. Within
// the step it takes down the hints here and on the gameplay panel, then moves on to the hint for
// adding a hero.
void UpgradePanel::HideTutorial() {
    if (!IsInTutorial())
        return;
    mInputMasker->Active(false);
    GameData::Instance()->TutorialsGroup().DoneUpgrade();
    MainPanel::instance()->GameplayPanel()->HideTutorial();
    GameplayController::Instance()->ShowTutorialAddHero();
}

} // namespace Pellbolt::UI
