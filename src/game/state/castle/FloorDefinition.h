#pragma once

#include "game/state/base/Record.h"

namespace Pellbolt {

// A record of "Data/Floor": one floor of the castle.
struct FloorDefinition {
    int id = 0;
    std::string name;
    std::string nameEffect;
    std::vector<int> value; // by level, from 1; its length is the top level
    std::string format;
    std::vector<int> upgradeToLevel; // the steps in each level, from 1
    std::vector<int> upgradeCost;    // by steps done
    std::vector<int> upgradeTime;    // by level, from 0
    int unlock = 0;
    std::vector<int> highlight; // by step, from 1

    void Fields(Engine::JsonFields& field);
    int CompareTo(const FloorDefinition& other) const { return Compare(id, other.id); }
};

} // namespace Pellbolt
