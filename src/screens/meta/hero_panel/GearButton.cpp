/*
 * Runs one cell of the gear carousel. A tap and coming to rest in the middle both end in
 * BtnChoice_Pressed, which marks the cell and reports it to the upgrade panel. What the cell shows
 * follows from mGearData, so ShowLock has to run after that changes.
 */
#include "screens/meta/hero_panel/GearButton.h"

#include "engine/ui/Image.h"
#include "game/state/heroes/GearData.h"
#include "screens/meta/hero_panel/UpgradePanel.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

GearButton& GearButton::Build(Object& object) {
    constexpr float SIDE = 128;
    auto& cell = object.Add<GearButton>();
    // The cell is wider than its card: 164 against 128 leaves 36 between neighbouring cards.
    object.SetSize({PITCH, SIDE});
    cell.mBtnChoice = &AddPictureButton(object, "mBtnChoice", "card", At(0, 0, SIDE, SIDE));
    Object& face = cell.mBtnChoice->Owner();
    cell.mImgIcon = &AddIcon(face, "icon_gear", At(0, 4, 100, 100));
    cell.mImgLocked = &AddIcon(face, "icon_lock", At(0, 4, 76, 76)).Owner();
    cell.mImgCheckMask = &AddSelection(face);
    cell.mImgEquiped = &AddTick(face);
    return cell;
}

void GearButton::OnStart() {
    mBtnChoice->onClick.Add(this, &GearButton::BtnChoice_Pressed);
}

void GearButton::Refresh() {
    mGearData = nullptr;
    HideCheckMask();
    HideEquiped();
    ShowLock();
}

// Leaves the equipped tick as it is; ShowEquiped and HideEquiped set that.
void GearButton::Init(UpgradePanel& panel, Pellbolt::GearData& gear) {
    Init(panel);
    mGearData = &gear;
    mImgIcon->sprite = gear.GetIcon();
    HideCheckMask();
    ShowLock();
}

bool GearButton::HasUnlockedGear() const {
    return mGearData && mGearData->Unlocked();
}

// Shows either the lock or the icon. An empty cell counts as locked.
void GearButton::ShowLock() {
    mImgLocked->SetActive(!HasUnlockedGear());
    mImgIcon->Owner().SetActive(HasUnlockedGear());
}

void GearButton::ShowEquiped() {
    mImgEquiped->SetActive(true);
}

void GearButton::HideEquiped() {
    mImgEquiped->SetActive(false);
}

void GearButton::HideCheckMask() {
    mImgCheckMask->SetActive(false);
}

// Cells that only pass the middle during a scroll must not choose themselves.
void GearButton::OnCentred() {
    if (mUpgradePanel && !mUpgradePanel->ScrollMoving())
        BtnChoice_Pressed();
}

// Needs a panel, so one of the Init overloads must have run.
void GearButton::BtnChoice_Pressed() {
    mImgCheckMask->SetActive(true);
    mUpgradePanel->Choice(*this);
}

} // namespace Pellbolt::UI
