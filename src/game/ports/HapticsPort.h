#pragma once

#include "game/ports/Port.h"

namespace Pellbolt {

// The device's haptic feedback. A desktop has none, so the game leaves this unwired.
class HapticsPort : public Port<HapticsPort> {
public:
    enum class Feedback { Vibrate, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

    virtual void PrepareGenerators() {}
    virtual void ReleaseGenerators() {}
    virtual void Play(Feedback /*feedback*/) {}
};

} // namespace Pellbolt
