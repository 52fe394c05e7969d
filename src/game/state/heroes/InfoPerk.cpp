/*
 * Ties a hero's copy of a perk to its row in the shared table.
 */
#include "game/state/heroes/InfoPerk.h"

#include "engine/json/JsonFields.h"
#include "game/state/GameData.h"
#include "game/state/heroes/HeroesGroup.h"

namespace Pellbolt {

InfoPerk::InfoPerk(int id, bool unlocked, int level) : id(id), unlocked(unlocked), level(level) {
    GetPerkDefinition();
}

const PerkDefinition* InfoPerk::GetPerkDefinition() {
    return perkDefinition = GameData::Instance()->HeroesGroup().GetInfoPerk(id);
}

// The definition is left out, so a copy read back needs GetPerkDefinition before baseData has
// anything to give.
void InfoPerk::Fields(Engine::JsonFields& field) {
    field("id", id)("unlocked", unlocked)("isUsed", isUsed)("level", level);
}

} // namespace Pellbolt
