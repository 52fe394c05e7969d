#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vec.h"

#include <optional>

namespace Engine {

struct Sprite;

// A value that each particle draws for itself.
struct Between {
    constexpr Between(float both = 0) : min(both), max(both) {}
    constexpr Between(float pMin, float pMax) : min(pMin), max(pMax) {}

    float min;
    float max;
};

// Where particles are born: within a box or an ellipse around the emitter, or on the ellipse's rim.
enum class EmitterShape { Box, Disc, Ring };

// What an emitter makes. Lengths are in its object's own space (units in the world, pixels on a canvas), angles in
// degrees anticlockwise from the right. A change applies to the particles born from then on, except for the forces and
// the looks over life, which apply to all.
struct ParticleSettings {
    const Sprite* sprite = nullptr; // null for plain squares

    int burst = 0;      // at the start of every loop
    float rate = 0;     // a second, for the duration
    float duration = 1; // of one loop
    float delay = 0;    // before the first
    bool loop = false;
    bool playOnEnable = true;

    EmitterShape shape = EmitterShape::Disc;
    Vec2 area; // the shape's width and height

    Between lifetime = 1;
    Between speed;
    float direction = 90;
    float spread = 360;  // the whole fan around the direction
    bool radial = false; // away from the centre instead, or towards it at a negative speed
    float gravity = 0;   // downward acceleration
    float drag = 0;      // how fast speed is lost: 1 takes about two thirds of it in a second

    Between size = 1;            // the width
    std::optional<float> height; // unset keeps the sprite's proportions
    Curve sizeOverLife;          // a factor, from birth at 0 to death at 1
    Between rotation;
    Between spin;                 // a second
    bool alignToVelocity = false; // the sprite's right points where it flies

    Gradient startColor; // each particle takes the colour at a random point
    Gradient colorOverLife;
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};
    bool additive = false;

    bool worldSpace = false; // particles stay behind when the emitter moves
    // Left unset, an emitter runs on real time on a canvas and on game time elsewhere.
    std::optional<bool> realTime;
};

} // namespace Engine
