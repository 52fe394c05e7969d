/*
 * Keeps the hero slots in step with the roster and manages the booster views beside them.
 * PlaceTeam reads the roster and seats the heroes that have a slot; AddHero fills a single slot
 * from the list it read. The number of slots shown follows HeroCanEquipCount, which is asked again
 * at each check and not stored.
 */
#include "battle/heroes/HeroButton.h"
#include "game/state/GameData.h"
#include "game/state/events/GameEvents.h"
#include "game/state/heroes/HeroesGroup.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/main/hud/parts/BoosterView.h"
#include "toolkit/pools/ComponentExtension.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {

namespace {

HeroesGroup& Roster() {
    return GameData::Instance()->HeroesGroup();
}

// A hero on loan before being unlocked may fight like an owned one, until PreUnlock ends.
bool MayFight(const HeroData& hero) {
    return hero.Unlocked() || hero.PreUnlock();
}

} // namespace

Object* GameplayPanel::GetHeroButton(int index) const {
    return index >= 0 && index < std::ssize(mHeroButtons) ? &mHeroButtons[index]->Owner() : nullptr;
}

void GameplayPanel::PlaceTeam() {
    mHeroDatas = Roster().GetHeroesData();
    // The slots are settled before anyone is seated, because this call can make heroes leave. A
    // hero whose index has no slot is then passed over.
    CheckHeroCanUnlockCount();
    for (HeroData* hero : mHeroDatas)
        if (MayFight(*hero) && GetHeroButton(hero->EquipedIndex()))
            mHeroButtons[hero->EquipedIndex()]->AddHero(*hero);
}

void GameplayPanel::AddHero(HeroButton& heroButton) {
    // Takes the first hero in roster order who may fight and is not equipped. If there is none,
    // the slot stays as it is.
    const auto free =
        std::ranges::find_if(mHeroDatas, [](const HeroData* hero) { return MayFight(*hero) && !hero->IsEquiped(); });
    if (free != mHeroDatas.end())
        heroButton.AddHero(**free);
}

void GameplayPanel::CheckHeroCanUnlockCount() {
    for (HeroButton* slot : mHeroButtons) {
        // A count of 3 keeps the slots with Index 0, 1 and 2.
        const bool earned = slot->Index() < Roster().HeroCanEquipCount();
        // The hero leaves before the slot is hidden, and slots already hidden are not asked again.
        if (!earned && slot->IsActive())
            slot->LeaveHero();
        slot->SetActive(earned);
    }
}

// The team loses its last slot, so whoever stands there moves to the place of the hero that goes.
void GameplayPanel::OnHeroWithdrawn(const HeroPreUnlockOffEvent& event) {
    // The count is already the smaller one, so it is also the index of the slot being lost. If it
    // fell from 4 to 3 and the hero in slot 1 goes, the hero in slot 3 moves to slot 1.
    const int count = Roster().HeroCanEquipCount();
    const auto vacated = std::ranges::find(mHeroButtons, event.heroData, &HeroButton::HeroData);
    // A hero who may still fight, having been unlocked for good, keeps the slot.
    if (vacated != mHeroButtons.end() && !MayFight(*event.heroData)) {
        (*vacated)->LeaveHero();
        if (HeroData* last = GetHeroButton(count) ? mHeroButtons[count]->HeroData() : nullptr) {
            mHeroButtons[count]->LeaveHero();
            (*vacated)->AddHero(*last);
        }
    }
    CheckHeroCanUnlockCount();
}

void GameplayPanel::ClearBooster() {
    Utilities::ComponentExtension::Free(mBoosterViewsPool);
}

void GameplayPanel::AddBooster(InfoItemShopData& item) {
    BoosterView& view = Utilities::ComponentExtension::Obtain(mBoosterViewsPool, *mBoosterViewsGrid);
    // A new copy comes active, and its countdown starts when it is enabled.
    view.SetActive(false);
    view.Init(item);
    view.SetActive(true);
}

Component* GameplayPanel::GetBoosterView(int boosterId) const {
    const auto found = std::ranges::find_if(mBoosterViewsPool, [boosterId](const BoosterView* view) {
        // Freed views stay in the pool with their old booster, so the id alone is not enough for a
        // match.
        return view->IsActive() && view->BoostId() == boosterId;
    });
    return found == mBoosterViewsPool.end() ? nullptr : *found;
}

void GameplayPanel::ShowEffectBoostBonusCooldownFatality() {
    mIsShowingBoosterBonusCooldownFatality = true;
    ShowSlotGlow(true);
}

void GameplayPanel::HideEffectBoostBonusCooldownFatality() {
    mIsShowingBoosterBonusCooldownFatality = false;
    ShowSlotGlow(false);
}

void GameplayPanel::ShowSlotGlow(bool shown) {
    for (HeroButton* slot : mHeroButtons)
        if (shown)
            slot->ShowEffectBoostBonusCooldownFatality();
        else
            slot->HideEffectBoostBonusCooldownFatality();
}

} // namespace Pellbolt::UI
