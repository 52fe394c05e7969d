#pragma once

#include "engine/base/Shared.h"

#include <functional>

namespace Utilities {

// What the toolkit asks of the game, which sets these at start-up. Until then they do nothing.
struct Hooks {
    static constexpr int SOUND_UI_BUTTON_CLICK = 3;
    static constexpr int SOUND_UI_BUTTON_INACTIVE = 5;

    static Hooks& Instance() { return Engine::Shared<Hooks>(); }

    std::function<void(int soundId)> playSound = [](int) {};
    // True when a forced tutorial step begins, which flags the tutorial and dims the battlefield; false undoes both.
    std::function<void(bool forced)> setTutorialForced = [](bool) {};
};

} // namespace Utilities
