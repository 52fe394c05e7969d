/*
 * Adds an empty state and a selection frame to the shared perk face. On a touch the cell only
 * turns its own frame on; taking it off the other cells is left to whoever handles OnTouch.
 */
#include "screens/meta/perks/PerkInfoUi.h"

#include "screens/meta/hero_widgets/HeroPage.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

PerkInfoUi& PerkInfoUi::Build(Object& object) {
    auto& cell = object.Add<PerkInfoUi>();
    cell.BuildFace(object);
    Object& face = cell.mBtnSelect->Owner();
    // Hangs from the button, not from mIconBg, which ShowPerk hides in an empty cell.
    cell.mObjTxtEmpty = &AddLabel(face, "Empty", Fill(12), CAPTION.Tinted(MUTED)).Owner();
    cell.mIconBgSelect = &AddSelection(cell.mIconBg->Owner());
    return cell;
}

void PerkInfoUi::SetInfo(PerkPtr perk, bool pIsEquip, bool isCY) {
    ShowPerk(std::move(perk), pIsEquip, isCY);
    mObjTxtEmpty->SetActive(IsEmpty());
    mIconBgSelect->SetActive(pIsEquip);
}

void PerkInfoUi::SelectGear() {
    mIconBgSelect->SetActive(true);
}

void PerkInfoUi::UnSelectGear() {
    mIconBgSelect->SetActive(false);
}

void PerkInfoUi::OnPointerDown() {
    if (IsEmpty())
        return;
    // Marked before the callback, since PerkPanel::SelectPerk only clears the frames of cells with
    // another perk.
    SelectGear();
    if (OnTouch)
        OnTouch(Perk());
}

} // namespace Pellbolt::UI
