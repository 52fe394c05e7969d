/*
 * Decides which hero the page shows and which of its two tabs is open. Each time the panel is
 * enabled it looks up the hero, writes the name and calls Refresh, which hides one tab and fills
 * the other. The shown hero's id lives outside the panel, so it can be set before the page opens.
 */
#include "screens/meta/hero_panel/HeroPanel.h"

#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroControl.h"
#include "engine/base/Shared.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/meta/hero_panel/UpgradePanel.h"
#include "screens/meta/perks/PerkPanel.h"
#include "toolkit/tutorial/HoledLayerMask.h"
#include "toolkit/widgets/CustomToggleTab.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

struct ShownHero {
    int id = 0;
};

// Tries the requested id, then the first hero on the field, then the first of the roster. An id
// the roster does not know falls through like 0. The roster must not be empty, or at() throws.
HeroData& HeroToShow() {
    const HeroesGroup& roster = GameData::Instance()->HeroesGroup();
    if (HeroData* hero = HeroPanel::idHeroShow() != 0 ? roster.GetHeroData(HeroPanel::idHeroShow()) : nullptr)
        return *hero;
    const std::vector<HeroData*> onField = HeroesOnField();
    return onField.empty() ? *roster.GetHeroesData().at(0) : *onField.front();
}

} // namespace

HeroPanel& TheHeroPanel() {
    return *MainPanel::instance()->HeroPanel();
}

// Keeps the order of GetHeroes. The navigation buttons of the upgrade tab use places in this list.
std::vector<HeroData*> HeroesOnField() {
    std::vector<HeroData*> heroes;
    for (const HeroControl* hero : GameplayController::Instance()->GetHeroes())
        heroes.push_back(hero->HeroData());
    return heroes;
}

int& HeroPanel::idHeroShow() {
    return Shared<ShownHero>().id;
}

GameData& HeroPanel::GameData() {
    // Qualified because inside this class the plain name means this function.
    return *Pellbolt::GameData::Instance();
}

void HeroPanel::OnStart() {
    mTabUpgrade->onValueChanged.Add(this, &HeroPanel::OnUpgrade_Changed);
    mTabPerk->onValueChanged.Add(this, &HeroPanel::OnPerk_Changed);
}

void HeroPanel::OnEnabled() {
    mHerodata = &HeroToShow();
    mNameHero->text = mHerodata->GetName();
    Refresh(mCurrentTab);
}

void HeroPanel::Init() {
    mCurrentTab = Tab::Upgrade;
    // The hub also calls this at start-up, before there is a hero to show.
    if (IsRunning())
        OnEnabled();
}

// Does not refill the open tab; the caller does that, as UpgradePanel does with its own Init.
void HeroPanel::Follow(HeroData& hero) {
    idHeroShow() = hero.getId();
    mHerodata = &hero;
    mNameHero->text = hero.GetName();
}

void HeroPanel::Refresh(Tab tab, bool /*force*/) {
    mCurrentTab = tab;
    (tab == Tab::Perk ? mTabPerk : mTabUpgrade)->SetOn(true, false);
    mTabUpgrade->Refresh();
    mTabPerk->Refresh();

    // A tab is shown before it is filled, since only an active one can start its routines.
    if (tab == Tab::Perk) {
        mUpgradePanel->Hide();
        mPerkPanel->Show();
        mPerkPanel->Init(*mHerodata);
        return;
    }
    const std::vector<HeroData*> heroes = HeroesOnField();
    mPerkPanel->Hide();
    mUpgradePanel->Show();
    // For a hero who is not on the field, find returns the end, so the index equals the count:
    // with three fighting it is 3, one past the last place.
    mUpgradePanel->Init(*mHerodata, static_cast<int>(heroes.size()),
                        static_cast<int>(std::ranges::find(heroes, mHerodata) - heroes.begin()));
}

void HeroPanel::OnUpgrade_Changed(bool isOn) {
    if (isOn)
        Refresh(Tab::Upgrade);
}

void HeroPanel::OnPerk_Changed(bool isOn) {
    if (!isOn)
        return;
    // Both tabs share this mask, so a hint left by the upgrade tab would stay on over the perks.
    mInputMasker->Active(false);
    Refresh(Tab::Perk);
}

void HeroPanel::ShowEvolvePanel(HeroData& hero) {
    MainPanel::instance()->ShowEvolvePanel(hero);
    Hide();
}

void HeroPanel::ShowFusePanel(HeroData& hero) {
    MainPanel::instance()->ShowFusePanel(hero);
    Hide();
}

// The tutorial step is completed only if the panel really closed.
bool HeroPanel::Back() {
    if (!Close())
        return false;
    mUpgradePanel->HideTutorial();
    return true;
}

} // namespace Pellbolt::UI
