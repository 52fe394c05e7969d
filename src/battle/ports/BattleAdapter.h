#pragma once

#include "game/ports/BattlePort.h"

// Answers the rules on behalf of the running battle. The battle controller wires it when it is created.
class BattleAdapter : public Pellbolt::BattlePort {
public:
    bool InWorldBoss() const override;
    void DelaySpawnGoldNew() override;
    void DelaySpawnCashNew() override;
};
