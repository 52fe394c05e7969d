/*
 * Orders perks by race and id and finds those with enough copies to fuse. SortPerkByRaceAndFuse
 * combines the two: it sorts, moves the fusable groups to the front, and appends the rest in
 * sorted order.
 */
#include "game/state/heroes/InfoPerk.h"
#include "services/Config.h"

#include <algorithm>
#include <map>

namespace Pellbolt::Config {
namespace {

constexpr int IDS_PER_RACE = 1000;

int SortKey(const InfoPerk& perk) {
    const PerkDefinition* definition = perk.baseData();
    // Race 2 with id 15 gives 2015. Ids have to stay below 1000, or they would run into the next
    // race. A perk without a definition gets 0.
    return definition ? definition->raceId * IDS_PER_RACE + definition->id : 0;
}

} // namespace

int SortByRaceIdTangDan(int first, int second) {
    return (second > first) - (second < first);
}

int SortPerkByRace(const InfoPerk& first, const InfoPerk& second) {
    return SortByRaceIdTangDan(SortKey(first), SortKey(second));
}

Perks GetListPerkByRace(Perks perks) {
    std::ranges::stable_sort(perks, [](const PerkPtr& a, const PerkPtr& b) { return SortPerkByRace(*a, *b) < 0; });
    return perks;
}

Perks GetListPerkRaceCanFuse(const Perks& perks, int count) {
    std::map<int, int> copies;
    Perks fusable;
    for (const PerkPtr& perk : perks)
        if (const PerkDefinition* definition = perk->baseData(); definition && definition->fuseId != 0)
            if (++copies[definition->id] == count)
                fusable.push_back(perk);
    return fusable;
}

Perks SortPerkByRaceAndFuse(const Perks& perks) {
    Perks rest = GetListPerkByRace(perks);
    Perks sorted;
    for (const PerkPtr& group : GetListPerkRaceCanFuse(rest, SL_FUSE)) {
        const auto isCopy = [&group](const PerkPtr& perk) { return perk->id == group->id; };
        std::copy_if(rest.rbegin(), rest.rend(), std::back_inserter(sorted), isCopy);
        // group lives in the list being looped over, not in rest, so erasing here leaves it valid.
        std::erase_if(rest, isCopy);
    }
    sorted.insert(sorted.end(), rest.begin(), rest.end());
    return sorted;
}

} // namespace Pellbolt::Config
