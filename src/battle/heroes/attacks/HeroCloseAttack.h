#pragma once

#include "battle/heroes/attacks/HeroAttack.h"

// A blow that lands as it is struck.
class HeroCloseAttack : public HeroAttack {};
