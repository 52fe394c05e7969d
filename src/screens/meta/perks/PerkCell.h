#pragma once

#include "engine/scene/Component.h"
#include "game/state/heroes/InfoPerk.h"

namespace Engine {
class Image;
}

namespace Utilities {
class JustButton;
}

namespace Pellbolt::UI {

// What the cells of the perk and fuse screens share: a perk in the frame of its rarity, which answers a touch at once.
class PerkCell : public Engine::Component {
public:
    static constexpr float SIDE = 136;

    // Null in an empty cell.
    const PerkPtr& Perk() const { return mInfoPerk; }
    bool IsEquip() const { return mIsEquip; }

protected:
    void BuildFace(Engine::Object& object);
    // `isCY` marks a perk of which there are enough copies to fuse.
    void ShowPerk(PerkPtr perk, bool isEquip, bool isCY);

    Utilities::JustButton* mBtnSelect = nullptr;
    Engine::Image* mIconBg = nullptr; // holds all that shows the perk

private:
    void OnCreated() override;
    virtual void OnPointerDown() = 0;

    Engine::Image* mBorder = nullptr;
    Engine::Object* mIconCY = nullptr;
    Engine::Object* mObjTxtEquip = nullptr;
    PerkPtr mInfoPerk;
    bool mIsEquip = false;
};

} // namespace Pellbolt::UI
