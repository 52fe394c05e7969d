#pragma once

#include "screens/meta/perks/PerkCell.h"

namespace Engine {
class Label;
}

namespace Pellbolt::UI {

// A cell of the fuse screen's list, or one of its slots. The perk's name stands beneath it.
class PerkFuseInfoUi : public PerkCell {
public:
    static PerkFuseInfoUi& Build(Engine::Object& object);

    void SetInfo(PerkPtr perk, bool pIsEquip, bool isCY, bool isSlotFuse);
    void SetLock(bool locked);
    bool IsLock() const { return mIsLock; }
    bool IsSlotFuse() const { return mIsSlotFuse; }
    void SetEmpty() { ShowPerk(nullptr, false, false); }
    bool CheckSlotEmpty() const { return !Perk(); }
    // The tick of a perk that sits in a slot.
    void SetLockWhenSelectFuse();
    void UnLockSelectFuse();

    std::function<void(PerkFuseInfoUi&)> OnTouch;

private:
    void OnPointerDown() override;

    Engine::Object* mIconLock = nullptr;
    Engine::Object* mObjTichSelect = nullptr;
    Engine::Label* mTxtName = nullptr;
    bool mIsSlotFuse = false;
    bool mIsLock = false;
};

} // namespace Pellbolt::UI
