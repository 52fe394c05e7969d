/*
 * Binds the columns of the hero, perk, special move and rarity tables to their records, and finds
 * the texts and icons that belong to them. Texts are not kept in the records but looked up by a
 * prefix and a number on each call. The strings in the Fields methods are the keys of the data, so
 * they must keep their spelling even where it is odd.
 */
#include "engine/json/JsonFields.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/content/texts/Localization.h"
#include "game/state/constants/IDs.h"
#include "game/state/heroes/FatalityDefinition.h"
#include "game/state/heroes/HeroDefinition.h"
#include "game/state/heroes/HeroRarityRatioDefinition.h"
#include "game/state/heroes/PerkDefinition.h"
#include "game/state/rewards/LogicAPI.h"

namespace Pellbolt {

void HeroDefinition::Fields(Engine::JsonFields& field) {
    field("id", id)("name", name)("rarity", rarity)("gold", gold)("idFirstPerk", idFirstPerk)("active", active);
    field("hp", hp)("atk", atk)("crit", crit)("atkSpeed", atkSpeed)("reviveTime", reviveTime);
    field("aoePercent", aoePercent)("aoeCount", aoeCount)("baseCostUpgrade", baseCostUpgrade);
    field("levelBonusHp", levelBonusHp)("levelBonusAtk", levelBonusAtk)("evolveBonusHp", evolveBonusHp);
    field("evolveBonusAtk", evolveBonusAtk)("arrIdWeapon", arrIdWeapon)("starRace", starRace);
    field("arrIdFatalitys", arrIdFatalitys)("weaponSlots", weaponSlots)("weaponKeys", weaponKeys);
    field("floorToUnlock", floorToUnlock);
}

std::string HeroDefinition::GetRarity() const {
    return Localization::GetNumbered("RARITY_NAME_", rarity);
}

void PerkDefinition::Fields(Engine::JsonFields& field) {
    // The attributes belong to the base class and are bound there; without this call the perk's
    // own columns would be the only ones.
    AttributesCollection::Fields(field);
    field("id", id)("idPerkName", idPerkName)("heroId", heroId)("skinName", skinName)("idIcon", idIcon);
    field("fuseId", fuseId)("raceId", raceId);
}

std::string PerkDefinition::GetName() const {
    // The name goes by idPerkName and the description by id, so perks may share a name and still
    // be described apart.
    return Localization::GetNumbered("PERK_NAME_", idPerkName);
}

std::string PerkDefinition::GetRarity() const {
    // The number behind the rarity text is raceId; the record has no separate rarity column here.
    return Localization::GetNumbered("PERK_RARITY_", raceId);
}

std::string PerkDefinition::GetDescription() const {
    return Localization::GetNumbered("PERK_DESCRIPTION_", id);
}

void FatalityDefinition::Fields(Engine::JsonFields& field) {
    field("id", id)("atk", atk)("cooldown", cooldown)("aoePercent", aoePercent)("duration", duration);
    field("values", values)("valuesBoss", valuesBoss);
}

std::string FatalityDefinition::GetName() const {
    return Localization::GetNumbered("FATALITY_NAME_", id);
}

std::string FatalityDefinition::GetDescription() const {
    return Localization::GetNumbered("FATALITY_DESCRIPTION_", id);
}

const Engine::Sprite* FatalityDefinition::GetIcon() const {
    return AssetsCollection::instance().GetFatalityIcon(id);
}

void HeroRarityRatioDefinition::Fields(Engine::JsonFields& field) {
    field("heroRarity", heroRarity)("ratio", ratio);
}

// Draws one row by its ratio column. When no row comes back, the hero is common, so callers always
// get a rarity.
int DrawRarity(const std::vector<HeroRarityRatioDefinition>& table) {
    const auto* row = LogicAPI::DrawRow(table, &HeroRarityRatioDefinition::ratio);
    return row ? row->heroRarity : IDs::HERO_RARITY_COMMON;
}

} // namespace Pellbolt
