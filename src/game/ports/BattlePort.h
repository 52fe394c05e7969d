#pragma once

#include "game/ports/Port.h"

namespace Pellbolt {

// What the rules need of the battle. The floor and the wave are not here: the battle keeps them in EnemiesGroup.
class BattlePort : public Port<BattlePort> {
public:
    virtual bool InWorldBoss() const { return false; }
    virtual void DelaySpawnGoldNew() {}
    virtual void DelaySpawnCashNew() {}
};

} // namespace Pellbolt
