#include "app/ClosingSave.h"

#include "engine/base/Refusal.h"
#include "engine/device/Device.h"
#include "engine/device/StoredSettings.h"
#include "game/state/GameData.h"

namespace Pellbolt {

void CheckTheClosingSave() {
    if (const GameData* game = GameData::Instance(); game && game->LastSaveFailed())
        throw Engine::Refusal(Engine::Refusal::Kind::SaveFailed, {Engine::Device::GetSettings().LastFailure()});
}

} // namespace Pellbolt
