#pragma once

#include "battle/heroes/looks/Layer.h"

// The layers of an effect, from back to front.
using Look = std::vector<Layer>;

inline Look operator+(Look back, const Look& front) {
    back.insert(back.end(), front.begin(), front.end());
    return back;
}

// A shot, drawn flying to the right.
struct ProjectileLook {
    Look layers;
    float speed = 10;
    float rotation = 0; // at which a basic attack lets it go
};

// How a basic attack sounds and looks.
struct AttackLook {
    std::string_view sound;
    Look hit;
    std::string_view mark{}; // an animation of the figure fx_hit, if any
    ProjectileLook travel{}; // the shot, the line or the wave
};

// What goes with a special move, apart from its shots and buffs. Each stands at someone's feet.
struct FlourishLook {
    Look charge;   // around the hero, who winds up
    Look release;  // around the hero, at each blow
    Look strike{}; // on the target, at each blow
};
