#pragma once

#include "core/attributes/AttributesCollection.h"
#include "game/state/base/Record.h"

namespace Pellbolt {

// A record of "Data/Perk" or "Data/Gear".
struct PerkDefinition : Lumafen::AttributesCollection {
    int id = 0;
    int idPerkName = 0;
    int heroId = 0;
    std::string skinName;
    int idIcon = 0;
    int fuseId = 0; // the perk that fusing these makes; 0 for none
    int raceId = 0;

    void Fields(Engine::JsonFields& field);
    int CompareTo(const PerkDefinition& other) const { return Compare(id, other.id); }
    std::string GetName() const;
    std::string GetRarity() const;
    std::string GetDescription() const;
    const std::string& GetSkinPerk() const { return skinName; }
};

} // namespace Pellbolt
