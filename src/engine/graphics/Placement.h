#pragma once

#include "engine/math/Affine.h"

namespace Engine {

// Where and how an object appears on screen: what it inherits, with what its own components adjust.
struct Placement {
    Affine toWorld;
    Affine view; // from world to screen
    Rect rect;   // the object's own, in its own space
    Rect clip;   // on screen
    float alpha = 1;
    float depth = 0;
    // A canvas is sorted as one piece, with its own order and depth, and drawn in tree order within.
    bool onCanvas = false;
    int canvasOrder = 0;
    float canvasDepth = 0;
    bool blocksPointer = true;

    Affine ToScreen() const { return view * toWorld; }
};

} // namespace Engine
