#pragma once

#include "engine/scene/Component.h"

// Marks an object as a ball.
class Ball : public Engine::Component {};
