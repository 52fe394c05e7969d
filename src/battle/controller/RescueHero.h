#pragma once

namespace Pellbolt {
class HeroData;
class HeroesGroup;
} // namespace Pellbolt

// On some floors a hostage joins a small team for the last wave, and can be rescued after it. Marks that hero as
// pre-unlocked and gives it; null on other floors, and for a team that needs no help.
Pellbolt::HeroData* OfferRescueHero(Pellbolt::HeroesGroup& heroes, int floor);
