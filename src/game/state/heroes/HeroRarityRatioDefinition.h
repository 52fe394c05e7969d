#pragma once

#include "game/state/base/Record.h"

namespace Pellbolt {

// How often a source of random heroes brings one rarity.
struct HeroRarityRatioDefinition {
    int heroRarity = 0;
    int ratio = 0;

    void Fields(Engine::JsonFields& field);
    int CompareTo(const HeroRarityRatioDefinition& other) const { return Compare(heroRarity, other.heroRarity); }
};

// A rarity drawn from such a table; common when it is empty.
int DrawRarity(const std::vector<HeroRarityRatioDefinition>& table);

} // namespace Pellbolt
