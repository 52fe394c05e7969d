#pragma once

#include "toolkit/effects/CFX_Particle.h"

namespace Pellbolt::UI {

// A burst of UIFXManager. Add it once its object has all its emitters.
class UIFXParticle : public Engine::Component {
public:
    explicit UIFXParticle(Engine::Object& emitters) : fx(emitters) {}

    Utilities::CFX_Particle fx;
};

} // namespace Pellbolt::UI
