#pragma once

#include "core/hub/IUpdateHander.h"
#include "engine/base/Handle.h"

namespace Lumafen {

// Adds up game time, so it stands still while the game is paused.
class TimeCounter : public Engine::Tracked, public IUpdateHander {
public:
    void onManagedUpdated(float seconds) override;
    void Reset() { elapsedTime = 0; }

    float elapsedTime = 0;
};

} // namespace Lumafen
