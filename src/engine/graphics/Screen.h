#pragma once

#include "engine/math/Vec.h"

// The portrait area that the game draws to. Screen points are its pixels, from the bottom left.
namespace Engine::Screen {

inline constexpr Vec2 REFERENCE_SIZE{720, 1560};

Vec2 Size();
// Chosen once, before the first scene.
void SetSize(Vec2 size);
// Width over height.
float Aspect();

} // namespace Engine::Screen
