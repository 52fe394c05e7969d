/*
 * Declares a perk cell that can be empty or framed as selected and reports the perk that was
 * touched.
 */
#pragma once

#include "screens/meta/perks/PerkCell.h"

namespace Pellbolt::UI {

// A cell of the perk tab's list.
class PerkInfoUi : public PerkCell {
public:
    static PerkInfoUi& Build(Engine::Object& object);

    void SetInfo(PerkPtr perk, bool pIsEquip, bool isCY);
    void SetEmptySlot() { SetInfo(nullptr, false, false); }
    bool IsEmpty() const { return !Perk(); }
    void SelectGear();
    void UnSelectGear();

    // Gets the perk by value, so the handler's copy holds even if a refresh gives the cell
    // another.
    std::function<void(PerkPtr)> OnTouch;

private:
    void OnPointerDown() override;

    Engine::Object* mIconBgSelect = nullptr;
    Engine::Object* mObjTxtEmpty = nullptr;
};

} // namespace Pellbolt::UI
