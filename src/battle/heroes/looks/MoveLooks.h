#pragma once

#include "battle/heroes/looks/Look.h"

// The shots, hits and lasting marks of the special moves, and the flourish of each.
namespace MoveLooks {

// Shots.
ProjectileLook SpiritArrow();
ProjectileLook GreatShot();
ProjectileLook Rocket();
ProjectileLook PoisonBomb();
ProjectileLook Sausage();
ProjectileLook Blessing();

// Hits, and marks that last.
Look SpiritArrowHit();
Look GreatBlast();
Look RocketDebris();
Look Hex();
Look HexEnd();
Look Blizzard();
Look IceFall();
Look Chill();
Look PoisonCloud();
Look PoisonDose();
Look Tempo();
Look Valour();

// Flourishes, in the order of the moves.
FlourishLook Riff();
FlourishLook Combo();
FlourishLook Volley();
FlourishLook Curse();
FlourishLook Snack();
FlourishLook Roar();
FlourishLook Broadside();
FlourishLook Rally();
FlourishLook Winter();
FlourishLook Salvo();
FlourishLook Ambush();
FlourishLook Plunder();
FlourishLook Brew();
FlourishLook Bulwark();
FlourishLook Dawn();

} // namespace MoveLooks
