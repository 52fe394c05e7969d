#pragma once

#include "battle/heroes/looks/Look.h"

// What enemies throw and kick up.
namespace EnemyLooks {

// The stuff that an attack is made of.
struct Element {
    const char* piece; // the sprite of what flies about
    Layer::Rgb pieceColor;
    Layer::Rgb cloud;
};

// For the feet of a hero that is hit.
Look Hit(const Element& element);
// For the ground that a boss pounds.
Look Tremor(const Element& element);
Look Trail(const Element& element);
Look CashSpill();
Look Oinks();

} // namespace EnemyLooks
