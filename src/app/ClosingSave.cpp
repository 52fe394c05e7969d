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
    const std::string& failure = Engine::Device::GetSettings().LastFailure();
    if (game && game->LastSaveFailed() && !failure.empty())
        throw Engine::Refusal(Engine::Refusal::Kind::SaveFailed, {failure});
}

} // namespace Pellbolt
