#pragma once

#include "game/state/base/Record.h"

namespace Pellbolt {

// A record of "Data/Fatalitys": one special move. Each kind of move reads the numbers in its own way.
struct FatalityDefinition {
    int id = 0;
    float atk = 0;
    int cooldown = 0;
    float aoePercent = 0;
    float duration = 0;
    std::vector<float> values;
    std::vector<float> valuesBoss;

    void Fields(Engine::JsonFields& field);
    int CompareTo(const FatalityDefinition& other) const { return Compare(id, other.id); }
    std::string GetName() const;
    std::string GetDescription() const;
    const Engine::Sprite* GetIcon() const;
};

} // namespace Pellbolt
