#pragma once

#include "battle/heroes/looks/Look.h"

// The basic attacks of the heroes, by weapon.
namespace AttackLooks {

AttackLook Guitar();
AttackLook Sword();
AttackLook Pan();
AttackLook Axe();
AttackLook Banner();
AttackLook Claws();
AttackLook Mace();
AttackLook Wand();
AttackLook FrostStaff();
AttackLook SunStaff();
AttackLook Bow();
AttackLook Cannon();
AttackLook Blaster();
AttackLook Pistol();
AttackLook Flask();

} // namespace AttackLooks
