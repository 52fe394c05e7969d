/*
 * Computes strengths, costs, cash and weighted draws from plain numbers. The formulas for enemies
 * and for cash take the floor from GameData at the moment of the call, so the same arguments give
 * other results once the player moves on. Hero formulas depend on their arguments alone. Random
 * draws meet in FindByRoll, which turns a roll into a position.
 */
#include "core/debug/Debug.h"
#include "engine/math/Random.h"
#include "game/state/GameData.h"
#include "game/state/constants/Constants.h"
#include "game/state/constants/IDs.h"
#include "game/state/floors/EnemiesGroup.h"
#include "game/state/rewards/LogicAPI.h"

#include <cmath>
#include <numeric>

using Engine::Random;

namespace Pellbolt::LogicAPI {
namespace {

int CurrentFloor() {
    return GameData::Instance()->EnemiesGroup().Floor();
}

// How many whole steps of that many floors lie between a floor and the current one; negative below it.
float StepsFrom(int floor, int step) {
    // Rounds down, not toward zero: floor 3 counted from 5 in steps of 5 is -0.4 and gives -1,
    // where integer division would give 0.
    return std::floor(static_cast<float>(CurrentFloor() - floor) / static_cast<float>(step));
}

// The base strength once more for every five floors.
float Grown(float base, int fromFloor = 0) {
    // On floor 12 a base of 10 has two full steps and becomes 30.
    return StepsFrom(fromFloor, 5) * base + base;
}

// The world boss gives one of these back for every fifteen floors.
float WorldBossStrength(float base, int easingFromFloor) {
    // The lower bound of 0 keeps early floors from adding strength. On floor 30, base 10 easing
    // from 15 grows to 70 and gives back 10, leaving 60.
    return Grown(base) - std::max(StepsFrom(easingFromFloor, 15) * base, 0.0f);
}

// Any type other than the two named counts as a world boss.
bool IsWorldBoss(int type) {
    return type != IDs::ENEMY && type != IDs::BOSS_ELITE;
}

// Each level adds a twentieth, and a rank keeps what its 24 levels added.
BigNumberAlpha HeroStrength(float base, int level, int rank) {
    const float step = base * 0.05f;
    // For base 100, level 25 of rank 1 gives 220, and so does level 1 of rank 2: ranking up loses
    // no strength. This holds only while the level limit is HERO_LEVEL_MAX for every rank.
    const int levelsOfRanks = (HERO_LEVEL_MAX - 1) * (rank - 1);
    return BigNumberAlpha(step * static_cast<float>(level - 1) + base + step * static_cast<float>(levelsOfRanks));
}

// The cash of a minute, before bonuses of any kind.
BigNumberAlpha CashPerMinute(int perFloor) {
    constexpr float FULL_PERCENT = 100;
    return BigNumberAlpha(perFloor * CurrentFloor() + 100) * FULL_PERCENT / FULL_PERCENT;
}

} // namespace

int GetHeroLevelMax(int /*rank*/) {
    return HERO_LEVEL_MAX;
}

int LEVEL_CAN_EVOLVE(int evolve) {
    // Runs from 50 at evolve 0 to 95 at 9; anything outside that range, negatives included, gives
    // 100.
    return evolve >= 0 && evolve <= 9 ? 50 + 5 * evolve : 100;
}

BigNumberAlpha CalcRequiredCashForHeroLevelUp(int rarity, int level, int rank) {
    const bool known = rarity >= IDs::HERO_RARITY_COMMON && rarity <= IDs::HERO_RARITY_LEGENDARY;
    // The price doubles with each rarity above common, and an unknown rarity pays the legendary
    // price. The shift relies on the rarity constants being consecutive.
    const int doublings = (known ? rarity : IDs::HERO_RARITY_LEGENDARY) - IDs::HERO_RARITY_COMMON;
    // The 64-bit operand comes first so that level times rank times cost is not multiplied as int.
    return BigNumberAlpha((100 + std::int64_t{level - 1} * rank * Constants::COST_UPGRADE_BASE) * (1 << doublings));
}

BigNumberAlpha CalcRequiredGoldForHeroEvolve(int /*level*/, int /*evolve*/) {
    return BigNumberAlpha(Constants::COST_EVOLVE_BASE);
}

BigNumberAlpha GetHeroHp(float hp, int level, int rank) {
    return HeroStrength(hp, level, rank);
}

BigNumberAlpha GetHeroAtk(float atk, int level, int rank) {
    return HeroStrength(atk, level, rank);
}

BigNumberAlpha CalcHeroHPEvolve(float hp, int evolve) {
    // Proportional to evolve and without the base value, so evolve 0 gives 0.
    return BigNumberAlpha(hp * (Constants::FACTOR_HERO_EVOLVE * static_cast<float>(evolve)));
}

BigNumberAlpha CalcHeroAtkEvolve(float atk, int evolve) {
    return CalcHeroHPEvolve(atk, evolve);
}

BigNumberAlpha GetTapDam(const BigNumberAlpha& totalDam) {
    return totalDam * Constants::TAP_DAMAGE_CONSTANT;
}

BigNumberAlpha GetEnemyHp(int type, int hp) {
    // On a breather floor growth is counted from floor 5, one step behind, but not below half the
    // base: 10 hit points on floor 1 become 5. One more base is taken off for every 20 floors.
    const auto base = static_cast<float>(hp);
    if (IsWorldBoss(type))
        return BigNumberAlpha(WorldBossStrength(base, 15));
    // The first two floors, and each floor after a boss, are a breather.
    if (CurrentFloor() < 3 || CurrentFloor() % EnemiesGroup::FLOORS_PER_BOSS == 1)
        return BigNumberAlpha(std::max(Grown(base, 5), 0.5f * base) - StepsFrom(0, 20) * base);
    return BigNumberAlpha(Grown(base));
}

BigNumberAlpha GetEnemyAtk(int type, int atk) {
    const auto base = static_cast<float>(atk);
    // Attack eases later than hit points: the first base comes off at floor 35, against 30 in
    // GetEnemyHp.
    return BigNumberAlpha(IsWorldBoss(type) ? WorldBossStrength(base, 20) : Grown(base));
}

void GetEnemyCash(int type, bool isChest, BigNumberAlpha& cash, int& count) {
    // Tested before isChest, so a world boss drops nothing even when marked as a chest.
    if (IsWorldBoss(type))
        count = 0;
    else if (isChest)
        count = Random::Default().Range(4, 8);
    else if (type == IDs::BOSS_ELITE)
        count = Random::Default().Range(8, 13);
    else
        count = Random::Default().Range(1, 4);
    // This is the total for the whole drop, not per piece: floor 11 with a count of 5 gives (6 +
    // 6) * 5 = 60.
    cash = BigNumberAlpha((static_cast<float>(CurrentFloor() - 1) * 0.6f + 6) * static_cast<float>(count));
}

BigNumberAlpha GetWorldBossAtk(int wave, const BigNumberAlpha& atk) {
    return wave < 2 ? atk : atk * 3.0f / 2.0f;
}

float GetWorldBossAtkSpeed(int wave, float speed) {
    return wave < 3 ? speed : 2 * speed / 3;
}

float GetWorldBossSkillDuration(int wave, float duration) {
    return wave < 4 ? duration : 2 * duration / 3;
}

BigNumberAlpha GetCashFromFloor(int /*floor*/, float value) {
    // The floor argument has no effect; the current floor decides. On floor 10, 60 minutes give
    // (50 + 100) * 60 = 9000.
    return CashPerMinute(5) * value;
}

BigNumberAlpha GetCashWinFloor() {
    return BigNumberAlpha(static_cast<float>(CurrentFloor() - 1) * 54 + 540);
}

BigNumberAlpha GetOnlineCashPerSecond() {
    const BigNumberAlpha cash = CashPerMinute(10) / 60.0f;
    Lumafen::Debug::Log("GetCashPerSecond() cashPerSecond = " + cash.GetString(true));
    return cash;
}

BigNumberAlpha GetOfflineCashPerSecond() {
    return CashPerMinute(5) / 100.0f;
}

int calcUserRankingPass(int rank, int total) {
    // The total must be above zero, since it is the divisor. Rank 1 of 4 gives 75.
    return static_cast<int>(std::lrint(static_cast<float>(total - rank) * 100 / static_cast<float>(total)));
}

int CalcRandomWithChances(const std::vector<float>& weights) {
    return FindByRoll(weights, Random::Default().Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

int FindByRoll(const std::vector<float>& weights, float roll) {
    float sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        sum += weights[i];
        // Strictly greater, so an entry of weight 0 cannot win on a roll of 0: weights 0 and 50
        // yield position 1.
        if (sum > roll)
            return i;
    }
    // A roll that reaches the sum is tried again as 0 and lands on the first entry with weight.
    // The second call cannot recurse, and yields 0 when no weight is positive.
    return roll > 0 ? FindByRoll(weights, 0) : 0;
}

} // namespace Pellbolt::LogicAPI
