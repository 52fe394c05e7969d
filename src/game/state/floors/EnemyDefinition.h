#pragma once

#include "core/numbers/BigNumberAlpha.h"
#include "game/state/base/Record.h"

namespace Pellbolt {

// A record of "Data/Enemy", "Data/Boss" or "Data/WorldBoss".
struct EnemyDefinition {
    int id = 0;
    std::string name;
    bool active = false;
    int hp = 0;
    int atk = 0;
    int crit = 0;
    float atkSpeed = 0;
    float skillDuration = 0;
    float levelBonusHp = 0;
    float levelBonusAtk = 0;
    int cashReward = 0;
    int levelBonusCashReward = 0;
    int limitTime = 0;    // the seconds that a boss fight lasts
    int typeInCombat = 0; // IDs::ENEMY_TANK and the like
    int background = 0;   // its race
    int floorUnlock = 0;
    // IDs::ENEMY, BOSS_ELITE or BOSS_WORLD, by the table it came from. A row may say it; the table then checks it.
    static constexpr int TYPE_OF_TABLE = -1;
    int type = TYPE_OF_TABLE;

    void Fields(Engine::JsonFields& field);
    int CompareTo(const EnemyDefinition& other) const { return Compare(id, other.id); }
    // On the current floor.
    Lumafen::BigNumberAlpha GetHp() const;
    Lumafen::BigNumberAlpha GetAtk() const;
    void GetCashReward(bool isChest, Lumafen::BigNumberAlpha& cash, int& count) const;
    float GetAtkSpeed() const { return atkSpeed; }
    int GetCrit() const { return crit; }
    int GetLimitTime() const { return limitTime; }
    const Engine::SkeletonData* GetSkeletonData() const;
};

} // namespace Pellbolt
