#pragma once

#include "engine/math/Color.h"

#include <string>

namespace Engine {
class Object;
}

namespace Pellbolt::UI {

// An inactive cover for the whole screen, with a turning ring, that keeps every touch from what lies beneath.
Engine::Object& AddWaitingSign(Engine::Object& parent, std::string name, Engine::Color shade);

} // namespace Pellbolt::UI
