#pragma once

#include "game/state/base/Record.h"

namespace Pellbolt {

// A record of "Data/Hero".
struct HeroDefinition {
    int id = 0;
    std::string name;
    int rarity = 0;
    int gold = 0;
    int idFirstPerk = 0;
    bool active = false;
    float hp = 0;
    float atk = 0;
    int crit = 0;
    float atkSpeed = 0;
    float reviveTime = 0;
    float aoePercent = 0;
    float aoeCount = 0;
    int baseCostUpgrade = 0;
    float levelBonusHp = 0;
    float levelBonusAtk = 0;
    float evolveBonusHp = 0;
    float evolveBonusAtk = 0;
    std::vector<int> arrIdWeapon; // the first is owned from the start, and each evolution brings the next
    int starRace = 0;
    std::vector<int> arrIdFatalitys;
    std::vector<std::string> weaponSlots;
    std::vector<std::string> weaponKeys;
    int floorToUnlock = 0; // random rewards bring the hero only above this floor

    void Fields(Engine::JsonFields& field);
    int CompareTo(const HeroDefinition& other) const { return Compare(id, other.id); }
    std::string GetRarity() const;
};

} // namespace Pellbolt
