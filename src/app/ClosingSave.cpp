#include "app/ClosingSave.h"

#include "engine/base/Refusal.h"
#include "engine/device/Device.h"
#include "engine/device/StoredSettings.h"
#include "game/state/GameData.h"

namespace Pellbolt {

void CheckTheClosingSave() {
    const GameData* game = GameData::Instance();
    // Another flush as the game closed, such as the analytics queue's, tries again what the save left due: where it
    // succeeded, the save is on the disk after all.
    const Engine::StoredSettings& settings = Engine::Device::GetSettings();
    const std::string& failure = settings.LastFailure();
    if (!game || !game->LastSaveFailed() || failure.empty())
        return;
    // Where only a sync or a rename was left due, the next start goes on from the game as it closed, and says so.
    using enum Engine::Refusal::Kind;
    throw Engine::Refusal(settings.InPlace() ? SaveUnfinished : SaveFailed, {failure});
}

} // namespace Pellbolt
