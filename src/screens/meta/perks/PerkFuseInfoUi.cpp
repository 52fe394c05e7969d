/*
 * Adds a name, a lock and a tick to the shared perk face, for both the list and the slots of the
 * fuse screen. The cell keeps no rules of fusing: it passes touches to OnTouch, and the panel sets
 * lock and tick in return.
 */
#include "screens/meta/perks/PerkFuseInfoUi.h"

#include "game/state/heroes/PerkDefinition.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

PerkFuseInfoUi& PerkFuseInfoUi::Build(Object& object) {
    auto& cell = object.Add<PerkFuseInfoUi>();
    cell.BuildFace(object);
    Image& plus = AddIcon(cell.mBtnSelect->Owner(), "icon_plus", Fill(36));
    plus.color = MUTED;
    // First among its siblings, the plus lies behind the face, which covers it until the cell is
    // empty.
    plus.Owner().SetSiblingIndex(0);

    Object& face = cell.mIconBg->Owner();
    cell.mTxtName = &AddLabel(face, "", At(Anchor::BOTTOM, 0, -28, SIDE + 8, 52), CAPTION.Sized(20).Wrapped());
    cell.mIconLock = &AddGroup(face, "mIconLock");
    AddPicture(*cell.mIconLock, "rounded", Fill(4)).color = SHADE.WithAlpha(0.55f);
    AddIcon(*cell.mIconLock, "icon_lock", At(0, 0, 64, 64));
    cell.mObjTichSelect = &AddTick(face);
    return cell;
}

void PerkFuseInfoUi::SetInfo(PerkPtr perk, bool pIsEquip, bool isCY, bool isSlotFuse) {
    // The name is read before the move below, after which perk can't be relied on.
    mTxtName->text = perk && perk->baseData() ? perk->baseData()->GetName() : "";
    ShowPerk(std::move(perk), pIsEquip, isCY);
    mIsSlotFuse = isSlotFuse;
    // Cells are reused, so marks from the former perk go; a caller that wants a lock sets it
    // afterwards.
    SetLock(false);
    UnLockSelectFuse();
}

void PerkFuseInfoUi::SetLock(bool locked) {
    mIsLock = locked;
    mIconLock->SetActive(locked);
}

void PerkFuseInfoUi::SetLockWhenSelectFuse() {
    mObjTichSelect->SetActive(true);
}

void PerkFuseInfoUi::UnLockSelectFuse() {
    mObjTichSelect->SetActive(false);
}

void PerkFuseInfoUi::OnPointerDown() {
    // A ticked cell still answers; only the lock stops a touch.
    if (!mIsLock && OnTouch)
        OnTouch(*this);
}

} // namespace Pellbolt::UI
