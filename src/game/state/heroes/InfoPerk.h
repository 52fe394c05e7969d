#pragma once

#include "game/state/heroes/PerkDefinition.h"

#include <memory>

namespace Pellbolt {

// One copy of a perk that a hero owns.
class InfoPerk {
public:
    InfoPerk() = default;
    InfoPerk(int id, bool unlocked, int level);

    // Null when the table has no such perk.
    const PerkDefinition* baseData() const { return perkDefinition; }
    // Looks the definition up afresh.
    const PerkDefinition* GetPerkDefinition();
    void Unlock() { unlocked = true; }
    void SetUsed(bool used) { isUsed = used; }
    void Fields(Engine::JsonFields& field);

    int id = 0;
    bool unlocked = false;
    bool isUsed = false;
    int level = 0;

private:
    const PerkDefinition* perkDefinition = nullptr;
};

// Copies of a perk differ only by identity, and the screens still show them after they were fused away.
using PerkPtr = std::shared_ptr<InfoPerk>;
using PerkList = std::vector<PerkPtr>;

} // namespace Pellbolt
