/*
 * Logs, then sets the flag that TutChickenDone reads.
 */
#include "game/state/player/TutorialsGroup.h"

#include "core/debug/Debug.h"

namespace Pellbolt {

void TutorialsGroup::DoneChicken() {
    Lumafen::Debug::Log("LogicAPI::ClaimReward() - DoneChicken");
    mTutChicken->setValue(true);
}

} // namespace Pellbolt
