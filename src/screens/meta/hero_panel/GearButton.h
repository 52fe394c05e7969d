/*
 * Declares a carousel cell that shows a piece of gear it does not own, and that passes the
 * player's choice on to the upgrade panel.
 */
#pragma once

#include "screens/meta/hero_widgets/Carousel.h"

namespace Engine {
class Image;
}

namespace Pellbolt {
class GearData;
}

namespace Pellbolt::UI {

class UpgradePanel;

// One place in the gear carousel, which may be empty. It chooses itself in the middle.
class GearButton : public CarouselCell {
public:
    static constexpr float PITCH = 164;

    GearButton() : CarouselCell(0.8f, 0.75f) {}
    static GearButton& Build(Engine::Object& object);

    // Empties it.
    void Refresh();
    // Enough for a cell without gear: it can still be chosen, as it knows whom to tell.
    void Init(UpgradePanel& panel) { mUpgradePanel = &panel; }
    void Init(UpgradePanel& panel, Pellbolt::GearData& gear);
    Pellbolt::GearData* GearData() const { return mGearData; }
    // False for an empty cell as well as for locked gear.
    bool HasUnlockedGear() const;
    void ShowEquiped();
    void HideEquiped();
    void HideCheckMask();
    void BtnChoice_Pressed();

private:
    void OnStart() override;
    void OnCentred() override;
    void ShowLock();

    Engine::Object* mImgCheckMask = nullptr;
    Engine::Object* mImgLocked = nullptr;
    Engine::Object* mImgEquiped = nullptr;
    Engine::Image* mImgIcon = nullptr;
    Utilities::JustButton* mBtnChoice = nullptr;
    UpgradePanel* mUpgradePanel = nullptr;
    // Null while the place is empty, so callers of GearData() must check.
    Pellbolt::GearData* mGearData = nullptr;
};

} // namespace Pellbolt::UI
