/*
 * Holds the player's floor and wave together with the tables that decide what waits there. The
 * constructor reads the tables, and postLoad then rebuilds from the saved floor what is not saved:
 * the next reward floor, the wave count, the background and the races. Moving to another floor
 * refreshes the same values, always after the new floor is stored, because the helpers read it
 * through Floor(). The mystery chest keeps its own saved count of openings without a hero.
 */
#include "game/state/floors/EnemiesGroup.h"

#include "core/debug/Debug.h"
#include "game/state/base/Lists.h"
#include "game/state/base/Tables.h"
#include "game/state/constants/IDs.h"
#include "game/state/rewards/LogicAPI.h"

#include <fmt/format.h>

namespace Pellbolt {
namespace {

// The battle keeps pools for the table's own kind alone, so a row of another kind could never be fought.
std::vector<EnemyDefinition> ReadEnemies(std::string_view path, int type) {
    auto enemies = ReadUniqueTable<EnemyDefinition>(path);
    std::erase_if(enemies, [path, type](const EnemyDefinition& enemy) {
        const bool foreign = enemy.type != EnemyDefinition::TYPE_OF_TABLE && enemy.type != type;
        if (foreign)
            Lumafen::Debug::LogError(fmt::format("{} refuses the enemy {} of type {}, as it holds type {} alone", path,
                                                 enemy.id, enemy.type, type));
        return foreign;
    });
    // Rows that named no type still hold TYPE_OF_TABLE here. EnemyDefinition picks its strength,
    // cash and animations by type, so each row needs the real one.
    for (EnemyDefinition& enemy : enemies)
        enemy.type = type;
    return enemies;
}

} // namespace

EnemiesGroup::EnemiesGroup(int id) : DataGroup(id) {
    mBaseEnemies = ReadEnemies("Data/Enemy", IDs::ENEMY);
    mBaseEliteBosses = ReadEnemies("Data/Boss", IDs::BOSS_ELITE);
    mBaseWorldBosses = ReadEnemies("Data/WorldBoss", IDs::BOSS_WORLD);
    mWaveConfigs = ReadTable<WaveConfig>("Data/WaveConfig");
    mFloorStories = Sorted(ReadTable<FloorStory>("Data/FloorStoryConfig"));
    mFloorRandoms = ReadTable<FloorRandom>("Data/FloorRandomConfig");
    LoadFloorRewards();
    mChestRewards = Sorted(ReadTable<WheelRewardDefinition>("Data/MysteryChestRewards"));
    mHeroRarityRatioDefinitions = Sorted(ReadTable<HeroRarityRatioDefinition>("Data/MysteryRatioUnlockCharacters"));
}

void EnemiesGroup::LoadFloorRewards() {
    auto table = ReadTable<FloorRewardDefinition>("Data/FloorReward");
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A reference, so that the edits below reach the copy that goes into the map.
        FloorRewardDefinition& record = table[i];
        if (record.rewardTypes.empty())
            continue;
        // An id of -1 on a cash-by-minutes reward stands for the row's own floor: on floor 20 it
        // becomes 20. The shorter of the two lists sets the bound, so uneven lists are not read
        // past their end.
        for (std::size_t j = 0; j < std::min(record.rewardTypes.size(), record.rewardIds.size()); ++j)
            if (record.rewardTypes[j] == IDs::REWARD_TYPE_CASH_BY_MINUTES && record.rewardIds[j] == -1)
                record.rewardIds[j] = record.Floor;
        // Links to the next row of the table. The last row has none and keeps the nextFloorReward
        // it was read with.
        if (i + 1 < table.size())
            record.SetNextFloorReward(table[i + 1].Floor);
        mFloorRewards.emplace(record.Floor, record);
    }
}

void EnemiesGroup::postLoad() {
    DataGroup::postLoad();
    ResumeFloor();
}

void EnemiesGroup::MoveToFloor(int floor) {
    mFloor->setValue(floor);
    mWave->setValue(1);
    ResumeFloor();
}

void EnemiesGroup::ResumeFloor() {
    // Finds the first reward floor at or above the current one: with rewards on 5 and 10, floor 7
    // gives 10 and floor 10 gives 10 as well. Beyond the last reward the old value stays.
    if (const auto next = mFloorRewards.lower_bound(Floor()); next != mFloorRewards.end())
        mNextFloorReward = next->first;
    // Has to come before the clamp, which needs the count for this floor. A saved wave 6 on a
    // floor that now has 4 waves becomes 4.
    CountWaves();
    mWave->setValue(std::min(Wave(), mCurrentWavesCount));
    SetBackground();
}

void EnemiesGroup::OpenNewWave(int& wave) {
    mWave->setValue(++wave);
}

void EnemiesGroup::OpenNewFloor(int& floor, int& wave) {
    // Compares the floor being left, before it is advanced. A reward on floor 10 therefore stays
    // the next one while the player is on 10, and gives way to its successor on the step to 11.
    if (const auto passed = mFloorRewards.find(mNextFloorReward);
        passed != mFloorRewards.end() && floor >= passed->first)
        mNextFloorReward = passed->second.nextFloorReward;
    mFloor->setValue(++floor);
    mWave->setValue(wave = 1);
    CountWaves();
    SetBackground();
}

void EnemiesGroup::SetBackground() {
    if (Floor() <= LAST_STORY_FLOOR) {
        for (const FloorStory& story : mFloorStories) {
            // The stories are sorted by floor, so the last one that does not start beyond the
            // current floor wins. With stories from 1, 11 and 21, floor 15 ends up with the one
            // from 11.
            if (story.Floor > Floor())
                break;
            mIdBackground = story.bg;
            mRaces = story.races;
        }
    } else if (const FloorRandom place = PickRandom(mFloorRandoms); !place.bgs.empty()) {
        mIdBackground = PickRandom(place.bgs);
        mRaces = place.races;
    }
}

std::vector<RewardInfo> EnemiesGroup::GetFloorRewards() const {
    const auto found = mFloorRewards.find(Floor());
    return found == mFloorRewards.end() ? std::vector<RewardInfo>{} : found->second.GetRewards();
}

RewardInfo EnemiesGroup::OpenChest() {
    // The certain hero is the starting value. It stands when the limit is reached, and also when
    // the draw yields no row.
    RewardInfo reward(IDs::REWARD_TYPE_UNLOCK_HERO, IDs::RANDOM_FROM_REWARD_CHEST, 1);
    if (mSpinCountNoHero->getValue() < LIMIT_TO_UNLOCK_HERO)
        if (const auto* row = LogicAPI::DrawRow(mChestRewards, &WheelRewardDefinition::ratio))
            reward = row->GetReward();
    // Two chests without a hero take the count from 0 to 2, and the third then skips the draw. The
    // count moves on here, so every call is one opened chest even if the reward is never granted.
    mSpinCountNoHero->setValue(reward.IsHero() ? 0 : mSpinCountNoHero->getValue() + 1);
    return reward;
}

} // namespace Pellbolt
