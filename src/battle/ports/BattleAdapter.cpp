/*
 * Passes questions and requests to the current battle, looked up afresh on each call. Without a
 * battle the answer is false and the requests do nothing.
 */
#include "battle/ports/BattleAdapter.h"

#include "battle/controller/GameplayController.h"

bool BattleAdapter::InWorldBoss() const {
    const GameplayController* battle = GameplayController::Instance();
    return battle && battle->inWorldBoss;
}

void BattleAdapter::DelaySpawnGoldNew() {
    if (GameplayController* battle = GameplayController::Instance())
        battle->DelaySpawnGoldNew();
}

void BattleAdapter::DelaySpawnCashNew() {
    if (GameplayController* battle = GameplayController::Instance())
        battle->DelaySpawnCashNew();
}
