/*
 * Decides which enemies and bosses meet the player on the current floor. The wave configuration
 * gives the number of waves and of enemies, and the floor's races narrow the enemy table to a pool
 * from which a wave is drawn and put in order. Every fifth floor gets one more wave for its boss.
 * The pools hold pointers into the group's own tables, so these must not be changed while a pool
 * is in use.
 */
#include "core/debug/Debug.h"
#include "game/state/base/EasyRandom.h"
#include "game/state/base/Lists.h"
#include "game/state/constants/IDs.h"
#include "game/state/floors/EnemiesGroup.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellbolt {
namespace {

using Enemies = std::vector<const EnemyDefinition*>;

// DrawEnemies adds the result to pool.begin(), so it must stay below size.
int DrawPosition(std::size_t size) {
    return EasyRandom(0, static_cast<int>(size));
}

// Tanks first and mages last. The swaps also decide who of one role stands where, so this is no stable sort.
void OrderByRole(Enemies& wave) {
    // With A and B of role 2 followed by C of role 1, C changes places with A, which gives C, B,
    // A. A stable sort would give C, A, B.
    for (std::size_t j = 0; j < wave.size(); ++j)
        for (std::size_t k = j + 1; k < wave.size(); ++k)
            if (wave[k]->typeInCombat < wave[j]->typeInCombat)
                std::swap(wave[j], wave[k]);
}

std::vector<int> IdsOf(const Enemies& enemies) {
    std::vector<int> ids;
    for (const EnemyDefinition* enemy : enemies)
        ids.push_back(enemy->id);
    return ids;
}

} // namespace

const WaveConfig* EnemiesGroup::FindWaveConfig() const {
    // Searching from the back finds the latest start that is not beyond the floor, which needs the
    // rows in ascending order. With starts at 1, 20 and 50, floor 30 passes over 50 and takes 20.
    for (auto config = mWaveConfigs.rbegin(); config != mWaveConfigs.rend(); ++config)
        if (config->startFloor <= Floor())
            return &*config;
    Lumafen::Debug::LogError(fmt::format("No waves are configured for floor {}", Floor()));
    return nullptr;
}

void EnemiesGroup::CountWaves() {
    const WaveConfig* config = FindWaveConfig();
    // The boss wave is added after the minimum of one: a waveCount of 3 gives 4 waves on floor 10,
    // and a missing configuration gives 2 there.
    mCurrentWavesCount = std::max(config ? config->waveCount : 0, 1) + IsBossFloor();
}

std::optional<WaveDefinition> EnemiesGroup::GetBaseWave() {
    CountWaves();
    // Only the last wave of a boss floor is the boss's. Its idBoss stays 0, which leaves the
    // choice open. Without a configuration the call falls through and returns nothing.
    if (IsBossFloor() && Wave() == mCurrentWavesCount && FindWaveConfig())
        return WaveDefinition{.floor = Floor(), .id = Wave(), .bossType = WaveDefinition::BOSS_WAVE};
    return GetFakeWave();
}

std::optional<WaveDefinition> EnemiesGroup::GetFakeWave() const {
    const WaveConfig* config = FindWaveConfig();
    if (!config)
        return std::nullopt;
    return WaveDefinition{.floor = Floor(), .id = Wave(), .arrIdEnemy = DrawEnemies(*config)};
}

std::vector<int> EnemiesGroup::DrawEnemies(const WaveConfig& config) const {
    const int count = std::max(ValueNear(config.enemyCountInWave, DrawPosition(config.enemyCountInWave.size())), 1);
    Enemies pool = UnlockedOnFloor(mBaseEnemies);
    Enemies wave;
    // Only tanks leave the pool, so a wave falls short of its count only when the pool held tanks
    // alone: two tanks and a count of 5 make a wave of two.
    while (std::ssize(wave) < count && !pool.empty()) {
        const auto drawn = pool.begin() + DrawPosition(pool.size());
        wave.push_back(*drawn);
        // Other roles can be drawn again and again. The erase must come last, as it invalidates
        // the iterator.
        if ((*drawn)->typeInCombat == IDs::ENEMY_TANK)
            pool.erase(drawn);
    }
    OrderByRole(wave);
    return IdsOf(wave);
}

std::vector<int> EnemiesGroup::GetListEnemyUnlocked() const {
    return IdsOf(UnlockedOnFloor(mBaseEnemies));
}

// Each is listed once for every time that the floor names its race.
Enemies EnemiesGroup::UnlockedOnFloor(const std::vector<EnemyDefinition>& table) const {
    Enemies ofRace;
    Enemies ofAnyRace;
    for (const EnemyDefinition& enemy : table) {
        if (!enemy.active || enemy.floorUnlock > Floor())
            continue;
        // The repeats act as weights in a random draw. With races 1, 1 and 2, an enemy of race 1
        // is entered twice and is twice as likely as one of race 2.
        ofRace.insert(ofRace.end(), std::ranges::count(mRaces, enemy.background), &enemy);
        ofAnyRace.push_back(&enemy);
    }
    if (!ofRace.empty())
        return ofRace;
    // An empty pool would leave the floor without enemies, so the race is given up before the
    // unlock floor is.
    Lumafen::Debug::LogError(fmt::format("No enemy of the races of floor {} is unlocked", Floor()));
    return ofAnyRace;
}

const EnemyDefinition* EnemiesGroup::GetBaseEnemy(int id) const {
    return FindById(mBaseEnemies, id);
}

const EnemyDefinition* EnemiesGroup::GetBaseEliteBossUnlocked(int idBoss) const {
    // A boss asked for by id is looked up without regard to its unlock floor, race or active flag.
    if (idBoss != 0)
        return FindById(mBaseEliteBosses, idBoss);
    const Enemies bosses = UnlockedOnFloor(mBaseEliteBosses);
    // A boss that unlocks on this very floor goes before the random choice, so that it is met
    // there first.
    const auto* newcomer =
        FindFirst(bosses, [this](const EnemyDefinition& boss) { return boss.floorUnlock == Floor(); });
    return newcomer ? newcomer : PickRandom(bosses);
}

const EnemyDefinition* EnemiesGroup::GetWorldBoss(int id) const {
    return FindById(mBaseWorldBosses, id);
}

} // namespace Pellbolt
