#pragma once

#include "core/numbers/BigNumberAlpha.h"
#include "game/state/rewards/RewardInfo.h"

#include <map>
#include <vector>

// The balance formulas, the look of rewards, and the one place where they are granted. Whatever grows with the floor
// reads the floor that the player is on.
namespace Pellbolt::LogicAPI {

using Lumafen::BigNumberAlpha;

inline constexpr int HERO_LEVEL_MAX = 25;

// Heroes.
int GetHeroLevelMax(int rank);
int LEVEL_CAN_EVOLVE(int evolve);
BigNumberAlpha CalcRequiredCashForHeroLevelUp(int rarity, int level, int rank);
BigNumberAlpha CalcRequiredGoldForHeroEvolve(int level, int evolve);
BigNumberAlpha GetHeroHp(float hp, int level, int rank);
BigNumberAlpha GetHeroAtk(float atk, int level, int rank);
BigNumberAlpha CalcHeroHPEvolve(float hp, int evolve);
BigNumberAlpha CalcHeroAtkEvolve(float atk, int evolve);
BigNumberAlpha GetTapDam(const BigNumberAlpha& totalDam);

// Enemies; the type is IDs::ENEMY, BOSS_ELITE or BOSS_WORLD.
BigNumberAlpha GetEnemyHp(int type, int hp);
BigNumberAlpha GetEnemyAtk(int type, int atk);
void GetEnemyCash(int type, bool isChest, BigNumberAlpha& cash, int& count);
BigNumberAlpha GetWorldBossAtk(int wave, const BigNumberAlpha& atk);
float GetWorldBossAtkSpeed(int wave, float speed);
float GetWorldBossSkillDuration(int wave, float duration);

// Cash.
BigNumberAlpha GetCashFromFloor(int floor, float value);
BigNumberAlpha GetCashWinFloor();
BigNumberAlpha GetOnlineCashPerSecond();
BigNumberAlpha GetOfflineCashPerSecond();

// The share of players beaten, in percent.
int calcUserRankingPass(int rank, int total);

// A position drawn by weight; 0 when nothing has any.
int CalcRandomWithChances(const std::vector<float>& weights);
// The position that a roll from 0 to the sum of the weights lands on. The sum itself counts as 0.
int FindByRoll(const std::vector<float>& weights, float roll);

// A row drawn by the weight in one of its fields; null for an empty table.
template <class Row>
const Row* DrawRow(const std::vector<Row>& rows, int Row::*weight) {
    std::vector<float> weights;
    weights.reserve(rows.size());
    for (const Row& row : rows)
        weights.push_back(static_cast<float>(row.*weight));
    return rows.empty() ? nullptr : &rows[CalcRandomWithChances(weights)];
}

template <class Key>
Key CalcRandomWithDictionary(const std::map<Key, float>& choices) {
    std::vector<float> weights;
    for (const auto& [key, weight] : choices)
        weights.push_back(weight);
    return choices.empty() ? Key{} : std::next(choices.begin(), CalcRandomWithChances(weights))->first;
}

// Rich texts and icons of rewards.
std::string GetRewardName(int type, int id);
std::string GetNameValueReward(const RewardInfo& reward);
std::string GetDescription(int type, int id, int value);
std::string GetShortDescription(int type, int id, int value);
std::string GetValueDescription(int type, int id, int value);
std::string GetContentValueReward(const RewardInfo& reward);
std::string GetContentValueRewardShort(const RewardInfo& reward);
const Engine::Sprite* GetRewardIcon(int type, int id);
const Engine::Sprite* GetRewardIconBorder(int type, int id);

// Grants a reward and answers what was really granted. A drawn hero, or the floor of a cash reward, is also written
// into the reward given, where that can be changed.
RewardInfo ClaimReward(RewardInfo& reward, bool fromGiftCode = false);
RewardInfo ClaimReward(const RewardInfo& reward, bool fromGiftCode = false);
std::vector<RewardInfo> ClaimRewards(std::vector<RewardInfo>& rewards, bool fromGiftCode = false);
std::vector<RewardInfo> ClaimRewards(const std::vector<RewardInfo>& rewards, bool fromGiftCode = false);

// The rewards of a record that lists them in parallel arrays.
std::vector<RewardInfo> ZipRewards(const std::vector<int>& types, const std::vector<int>& ids,
                                   const std::vector<int>& values);

} // namespace Pellbolt::LogicAPI
