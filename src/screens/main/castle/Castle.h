#pragma once

#include "screens/common/TabbedPage.h"

namespace Pellbolt {
class FloorData;
struct UpgradeCompleteEvent;
} // namespace Pellbolt

namespace Pellbolt::UI {

class Floor;

// The castle in cross-section, a row for each floor, with the progress of the selected one at its foot.
class Castle : public TabbedPage {
public:
    static Castle& Build(Engine::Object& object);

    void ShowInfo();
    void OnSelectFloor(Floor& floor);

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnUpgradeComplete(const UpgradeCompleteEvent& event);

    Engine::Label* txtName = nullptr;
    Engine::Label* txtLevel = nullptr;
    Engine::Image* rectLevel = nullptr;
    std::vector<Floor*> listFloor;
    std::vector<FloorData*> listData;
    Floor* currentFloor = nullptr;
};

} // namespace Pellbolt::UI
