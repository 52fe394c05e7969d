#pragma once

#include "engine/scene/Component.h"

namespace Utilities {

// Lets the items beneath it be dragged.
class UIDragController : public Engine::Component {
public:
    Engine::Object* dragContainer = nullptr; // holds an item during its drag, so that it is drawn on top
};

} // namespace Utilities
