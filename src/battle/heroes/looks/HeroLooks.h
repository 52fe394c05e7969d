#pragma once

#include "battle/heroes/looks/Look.h"

// The effects that every hero has.
namespace HeroLooks {

Look SpeedBoost();
Look DamageBoost();
Look Revive();

} // namespace HeroLooks
