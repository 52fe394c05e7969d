/*
 * Decides where the enemies of a wave stand. The number of close fighters and the size of the wave
 * go to Formations::Draw, and each place it returns becomes a position, with x from a column and y
 * and z from a row or the boss's spot. A separate offset shifts the wave as a whole and changes
 * from wave to wave.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/Formations.h"
#include "battle/controller/GameplayController.h"
#include "engine/scene/Object.h"
#include "game/state/constants/IDs.h"
#include "game/state/floors/EnemiesGroup.h"

#include <algorithm>

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr float WAVE_DEPTH = 500;
constexpr float MAX_SIDE_STEP = 0.3f;
constexpr float MIN_RISE = 0.1f;
constexpr float MAX_RISE = 0.4f;

bool FightsClose(int id) {
    // The result is used without a check, so each id in a wave must have a definition.
    const int role = GameplayController::EnemiesGroup().GetBaseEnemy(id)->typeInCombat;
    return role == IDs::ENEMY_TANK || role == IDs::ENEMY_MELEE;
}

// Waves stand level, lowered and raised by turns, so that no two in a row look alike.
Vec3 WaveOffset(int wavesSinceBoss) {
    const int turn = wavesSinceBoss % 3;
    if (turn == 0)
        return {0, 0, WAVE_DEPTH};
    const float x = GameplayConfig::EasyRandom(-MAX_SIDE_STEP, MAX_SIDE_STEP);
    const float rise = GameplayConfig::EasyRandom(MIN_RISE, MAX_RISE);
    return {x, turn == 1 ? -rise : rise, WAVE_DEPTH};
}

} // namespace

void GameplayController::SwitchPostiopmEnemySpawns(const WaveDefinition& waveDefinition) {
    const std::vector<int>& ids = waveDefinition.arrIdEnemy;
    const auto closeCombat = static_cast<int>(std::ranges::count_if(ids, FightsClose));
    // Unlike the rows, the boss's spot has its full depth already.
    const Vec3 boss = mPosBossSpawns->Position() - Vec3{0, 0, WAVE_DEPTH};
    const std::array columns{mPosEnemySpawns[0]->Position().x, mPosEnemySpawns[2]->Position().x, boss.x};

    // There must be at least as many random spawn points as Draw returns places.
    auto slot = mPosEnemyRandomSpawns.begin();
    for (const Formations::Place& place : Formations::Draw(closeCombat, static_cast<int>(ids.size()))) {
        const Vec3 row = place.row == Formations::Place::BOSS_SPOT ? boss : mPosEnemySpawns[place.row]->Position();
        *slot++ = {columns[static_cast<int>(place.column)], row.y + place.nudge, row.z};
    }
    // The counter goes up after use: from 0 the waves stand level, lowered, raised and then level
    // again.
    mOffPosEnemySpawn = WaveOffset(countRandom++);
}

void GameplayController::SwitchPostiopmEnemySpawns() {
    countRandom = 0;
    mOffPosEnemySpawn = WaveOffset(countRandom);
}
