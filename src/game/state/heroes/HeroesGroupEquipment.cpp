/*
 * Serves the perk and gear side of the roster: lookups in the shared perk table, handing perks to
 * heroes, and unlocking gears. Perks come from one table here and heroes get their own copies,
 * while gears belong to the heroes and are searched for hero by hero.
 */
#include "core/debug/Debug.h"
#include "core/hub/LmGame.h"
#include "game/state/base/EasyRandom.h"
#include "game/state/base/Lists.h"
#include "game/state/events/GameEvents.h"
#include "game/state/heroes/HeroesGroup.h"

#include <fmt/format.h>

using namespace Lumafen;

namespace Pellbolt {

const PerkDefinition* HeroesGroup::GetPerk(int id) const {
    return FindById(mPerkDefinitions, id);
}

// The pointers lead into mPerkDefinitions, so that table must not change while they are in use.
HeroesGroup::Perks HeroesGroup::GetPerks(const std::vector<int>& raceIds) const {
    Perks perks;
    for (const PerkDefinition& perk : mPerkDefinitions)
        if (raceIds.empty() || Contains(raceIds, perk.raceId))
            perks.push_back(&perk);
    return perks;
}

// An empty heroIds matches nobody, whereas an empty raceIds lets every race through.
HeroesGroup::Perks HeroesGroup::GetPerks(const std::vector<int>& raceIds, const std::vector<int>& heroIds) const {
    return Filter(GetPerks(raceIds), [&](const PerkDefinition& perk) { return Contains(heroIds, perk.heroId); });
}

void HeroesGroup::AddPerkForHeroes(int idHero, int idPerk) {
    if (HeroData* hero = GetHeroData(idHero))
        hero->AddPerk(idPerk);
    LmGame::RaiseEvent(AddPerkEvent(idHero));
}

// The perk's row names the hero who gets it. A count of 3 makes three separate copies at level 1,
// each of which can be spent in a fusion.
void HeroesGroup::AddPerk(int id, int count) {
    const PerkDefinition* perk = GetPerk(id);
    if (!perk) {
        Debug::LogError(fmt::format("Not found perk {}", id));
        return;
    }
    for (int i = 0; i < count; ++i)
        AddPerkForHeroes(perk->heroId, id);
    LmGame::RaiseEvent(AddPerkEvent(perk->heroId));
}

const PerkDefinition* HeroesGroup::GetRandomEquipAllHeroByRace(int race) const {
    return PickRandom(GetPerks(race));
}

const PerkDefinition* HeroesGroup::GetRandomEquipHeroUnlockedByRace(int race) const {
    std::vector<int> owned;
    for (const HeroData* hero : GetListHeroesOwned())
        owned.push_back(hero->getId());
    return PickRandom(GetPerks({race}, owned));
}

GearData* HeroesGroup::GetGear(int gearId) const {
    for (const HeroData* hero : GetHeroesData())
        if (GearData* gear = hero->GetGear(gearId))
            return gear;
    return nullptr;
}

void HeroesGroup::UnlockGear(int gearId) {
    GearData* gear = GetGear(gearId);
    if (!gear) {
        Debug::LogError(fmt::format("Not found gear {}", gearId));
        return;
    }
    gear->Unlock();
    // The hero is there, as the gear was found on one and InitGears gives a hero just the rows
    // with its own id. Unlocking has to come first, or UseGear would refuse.
    GetHeroData(gear->baseData().heroId)->UseGear(gearId);
}

GearData* HeroesGroup::UnlockRandomGearInHeroUnlocked() {
    const std::vector<GearData*> locked = LockedGearsOfOwnedHeroes();
    if (locked.empty())
        return nullptr;
    GearData* gear = locked[EasyRandom(0, static_cast<int>(locked.size()))];
    UnlockGear(gear->getId());
    return gear;
}

// IsGearAvailable asks the same list, so the slot machine offers a gear exactly when there is one
// to unlock.
std::vector<GearData*> HeroesGroup::LockedGearsOfOwnedHeroes() const {
    std::vector<GearData*> locked;
    for (const HeroData* hero : GetListHeroesOwned())
        for (GearData* gear : hero->GetGears())
            if (!gear->Unlocked())
                locked.push_back(gear);
    return locked;
}

} // namespace Pellbolt
