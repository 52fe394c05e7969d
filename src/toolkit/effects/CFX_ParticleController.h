#pragma once

#include "toolkit/effects/CFX_Particle.h"
#include "toolkit/effects/FXController.h"

namespace Utilities {

// Plays a particle effect.
class CFX_ParticleController : public FXController<CFX_Particle> {};

} // namespace Utilities
