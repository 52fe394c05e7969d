/*
 * Reads one enemy or boss row and answers for its strength, cash and animation. The type chooses
 * the rule in each case, so ReadEnemies must have settled it before these methods are called.
 */
#include "game/state/floors/EnemyDefinition.h"

#include "engine/json/JsonFields.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/constants/IDs.h"
#include "game/state/rewards/LogicAPI.h"

using Lumafen::BigNumberAlpha;

namespace Pellbolt {

void EnemyDefinition::Fields(Engine::JsonFields& field) {
    field("id", id)("name", name)("active", active)("hp", hp)("atk", atk)("crit", crit)("atkSpeed", atkSpeed);
    field("skillDuration", skillDuration)("levelBonusHp", levelBonusHp)("levelBonusAtk", levelBonusAtk);
    field("cashReward", cashReward)("levelBonusCashReward", levelBonusCashReward)("limitTime", limitTime);
    field("typeInCombat", typeInCombat)("background", background)("floorUnlock", floorUnlock)("type", type);
}

BigNumberAlpha EnemyDefinition::GetHp() const {
    return LogicAPI::GetEnemyHp(type, hp);
}

BigNumberAlpha EnemyDefinition::GetAtk() const {
    return LogicAPI::GetEnemyAtk(type, atk);
}

// The results come back through cash and count. They depend on the type and isChest, not on the
// row's own cashReward fields.
void EnemyDefinition::GetCashReward(bool isChest, BigNumberAlpha& cash, int& count) const {
    LogicAPI::GetEnemyCash(type, isChest, cash, count);
}

const Engine::SkeletonData* EnemyDefinition::GetSkeletonData() const {
    AssetsCollection& assets = AssetsCollection::instance();
    // Ids start at 1 and asset positions at 0, so boss 3 has the animation at position 2. A new
    // row needs its animation at the matching position of its type's list.
    if (type == IDs::ENEMY)
        return assets.enemyAnimations().GetAsset(id - 1);
    if (type == IDs::BOSS_WORLD)
        return assets.worldBossAnimations().GetAsset(id - 1);
    return assets.bossAnimations().GetAsset(id - 1);
}

} // namespace Pellbolt
