/*
 * Fills the hero's row of gear cells and turns a choice into a scroll and then into worn gear.
 * FillGears rebuilds the row and chooses the worn gear; StepGear and Choice move on from there.
 * Choice starts IEFocus, which equips the gear once the carousel has begun to scroll.
 */
#include "game/state/heroes/HeroData.h"
#include "screens/meta/hero_panel/GearButton.h"
#include "screens/meta/hero_panel/UpgradePanel.h"
#include "screens/meta/hero_widgets/HeroPage.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {

void UpgradePanel::FillGears() {
    mFocus.Stop();
    mCarousel->Reset();
    mGearButton = nullptr;
    Utilities::ComponentExtension::Free(mGearButtons);

    const std::vector<GearData*> gears = mHeroData->GetGears();
    for (int index = 0; index < MAX_FAKE; ++index) {
        GearButton& cell = AppendFromPool(mGearButtons, mCarousel->Content());
        cell.Refresh();
        cell.Init(*this);
        // Cells past the hero's gears get no gear, so the row has MAX_FAKE cells for any hero.
        if (index < std::ssize(gears))
            cell.Init(*this, *gears[index]);
    }
    mCarousel->Arrange();

    const auto worn = std::ranges::find_if(mGearButtons, [this](const GearButton* cell) {
        return cell->HasUnlockedGear() && cell->GearData()->getId() == mHeroData->IndexGearUse();
    });
    if (worn != mGearButtons.end())
        Choice(**worn);
}

bool UpgradePanel::ScrollMoving() const {
    return mCarousel->ScrollMoving();
}

int UpgradePanel::IndexOf(const GearButton* cell) const {
    return static_cast<int>(std::ranges::find(mGearButtons, cell) - mGearButtons.begin());
}

// The old cell keeps its equipped mark when the new one is locked, as the worn gear then stays the
// same.
void UpgradePanel::Choice(GearButton& cell) {
    if (mGearButton == &cell)
        return mCarousel->SetShown(true);
    if (GearButton* old = std::exchange(mGearButton, &cell)) {
        old->HideCheckMask();
        if (cell.HasUnlockedGear())
            old->HideEquiped();
    }
    ShowInfoGear(cell);
}

void UpgradePanel::ShowInfoGear(GearButton& cell) {
    // Stops the focus of an earlier choice, which could otherwise still equip its gear.
    mFocus.Stop();
    mFocus = StartRoutine(IEFocus(&cell));
}

Routine UpgradePanel::IEFocus(GearButton* cell) {
    co_await mCarousel->IEFocus(IndexOf(cell), MAX_FAKE);
    if (!cell->HasUnlockedGear())
        co_return;
    // Clears every other cell, since the worn one may lie further back than the last choice if
    // locked cells were visited between.
    for (GearButton* other : mGearButtons)
        if (other != cell) {
            other->HideEquiped();
            other->HideCheckMask();
        }
    cell->ShowEquiped();
    mHeroData->UseGear(cell->GearData()->getId());
}

void UpgradePanel::StepGear(int by) {
    const int index = IndexOf(mGearButton) + by;
    if (mGearButton && !ScrollMoving() && index >= 0 && index < MAX_FAKE)
        Choice(*mGearButtons[index]);
}

} // namespace Pellbolt::UI
