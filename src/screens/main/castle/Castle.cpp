#include "screens/main/castle/Castle.h"

#include "core/hub/LmGame.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/GameData.h"
#include "game/state/castle/CastleGroup.h"
#include "game/state/events/GameEvents.h"
#include "screens/main/castle/Floor.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr int FRAME_RATE = 60;

} // namespace

void Castle::OnStart() {
    World::Current().SetFrameRate(FRAME_RATE);
    Lumafen::LmGame::AddListener<UpgradeCompleteEvent>(this, &Castle::OnUpgradeComplete);
}

void Castle::OnEnabled() {
    TabbedPage::OnEnabled();
    listData = GameData::Instance()->CastleGroup().ListFloor();
    for (std::size_t i = 0; i < std::min(listFloor.size(), listData.size()); ++i)
        listFloor[i]->Init(
            *listData[i], [this](Floor& floor) { OnSelectFloor(floor); }, [this] { ShowInfo(); });
    if (!listData.empty() && listData.front()->IsUnlocked())
        listFloor.front()->OnSelected();
}

void Castle::OnSelectFloor(Floor& floor) {
    currentFloor = &floor;
    ShowInfo();
    for (Floor* row : listFloor)
        row->OnNotSelected();
}

void Castle::ShowInfo() {
    if (!currentFloor)
        return;
    const FloorData& floor = *currentFloor->Data();
    txtName->text = floor.Name();
    txtLevel->text = fmt::format("LEVEL: {}/{}", floor.Level(), floor.MaxLevel());
    rectLevel->fillAmount =
        floor.IsMaxLevel() ? 1 : static_cast<float>(floor.CurrentExp()) / static_cast<float>(floor.LevelExp());
}

// The builders are free again, also for a selected floor that has been waiting for them.
void Castle::OnUpgradeComplete(const UpgradeCompleteEvent& /*event*/) {
    if (currentFloor)
        currentFloor->OnSelected();
}

} // namespace Pellbolt::UI
