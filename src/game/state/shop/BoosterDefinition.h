/*
 * Describes a booster row, ordered by id, whose two pictures are looked up by its type when asked
 * for.
 */
#pragma once

#include "game/state/base/Record.h"

namespace Pellbolt {

// A record of "Data/Boosters".
struct BoosterDefinition {
    int id = 0;
    int type = 0;
    int value = 0;

    void Fields(Engine::JsonFields& field);
    int CompareTo(const BoosterDefinition& other) const { return Compare(id, other.id); }
    const Engine::Sprite* GetIcon() const;
    const Engine::Sprite* GetSprite() const;
};

} // namespace Pellbolt
