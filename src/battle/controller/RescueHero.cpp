/*
 * Chooses the hostage for a floor from a fixed table. A candidate that is marked already is given
 * again before a new one is drawn, so the choice holds as long as that hero stays locked.
 */
#include "battle/controller/RescueHero.h"

#include "core/math/MathUtils.h"
#include "game/state/constants/RecordIDs.h"
#include "game/state/heroes/HeroesGroup.h"

#include <algorithm>
#include <span>

using namespace Pellbolt;

namespace {

constexpr std::array<int, 3> HOSTAGES{IDs::A4, IDs::A7, IDs::A3};

struct Rescue {
    int floor;
    std::size_t hostages; // how many of them, from the first, are candidates
    std::size_t mostOwned;
};

// On floor 19 the first two hostages are candidates, for a team that owns three heroes at most.
constexpr std::array<Rescue, 6> RESCUES{{{9, 1, 2}, {19, 2, 3}, {24, 2, 3}, {34, 3, 4}, {39, 3, 4}, {44, 3, 4}}};

} // namespace

HeroData* OfferRescueHero(HeroesGroup& heroes, int floor) {
    const auto rescue = std::ranges::find(RESCUES, floor, &Rescue::floor);
    if (rescue == RESCUES.end() || heroes.GetListHeroesOwned().size() > rescue->mostOwned)
        return nullptr;

    std::vector<HeroData*> locked;
    for (const int id : std::span(HOSTAGES).first(rescue->hostages))
        if (HeroData* hero = heroes.GetHeroData(id); !hero->Unlocked())
            locked.push_back(hero);
    if (locked.empty())
        return nullptr;
    if (const auto marked = std::ranges::find_if(locked, &HeroData::PreUnlock); marked != locked.end())
        return *marked;

    HeroData* drawn = Lumafen::MathUtils::random(locked);
    drawn->SetPreUnlockOn();
    return drawn;
}
