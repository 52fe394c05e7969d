#pragma once

#include "game/state/base/Saved.h"
#include "game/state/floors/EnemyDefinition.h"
#include "game/state/floors/FloorDefinitions.h"
#include "game/state/floors/WaveDefinition.h"
#include "game/state/heroes/HeroRarityRatioDefinition.h"
#include "game/state/luck/WheelRewardDefinition.h"

#include <map>
#include <optional>

namespace Pellbolt {

// How far the player has come, and who and what waits on that floor.
class EnemiesGroup : public DataGroup {
public:
    // Mystery chests without a hero before one is certain.
    static constexpr int LIMIT_TO_UNLOCK_HERO = 2;
    static constexpr int FLOORS_PER_BOSS = 5;
    static constexpr int LAST_STORY_FLOOR = 150;

    explicit EnemiesGroup(int id);
    void postLoad() override;

    int Floor() const { return mFloor->getValue(); }
    int Wave() const { return mWave->getValue(); }
    int CurrentWavesCount() const { return mCurrentWavesCount; }
    // Both advance the caller's counters and store them.
    void OpenNewWave(int& wave);
    void OpenNewFloor(int& floor, int& wave);
    // Goes straight to the first wave of any floor.
    void MoveToFloor(int floor);

    // The set in the tens, the variant in the units.
    int IdBackground() const { return mIdBackground; }
    void SetBackground();

    // Nothing when no wave configuration covers the floor.
    std::optional<WaveDefinition> GetBaseWave();
    // A wave to pass the time while the boss is away.
    std::optional<WaveDefinition> GetFakeWave() const;
    std::vector<int> GetListEnemyUnlocked() const;

    const EnemyDefinition* GetBaseEnemy(int id) const;
    const EnemyDefinition* GetBaseBoss(int /*type*/, int idBoss) const { return GetBaseEliteBossUnlocked(idBoss); }
    // An id of 0 chooses a boss for the floor.
    const EnemyDefinition* GetBaseEliteBossUnlocked(int idBoss) const;
    const EnemyDefinition* GetWorldBoss(int id) const;
    bool IsWinWorldBoss() const { return mIsWinWorldBoss->getValue(); }
    void WinWorldBoss() { mIsWinWorldBoss->setValue(true); }

    // Empty on a floor that has none.
    std::vector<RewardInfo> GetFloorRewards() const;
    const std::map<int, FloorRewardDefinition>& FloorRewards() const { return mFloorRewards; }
    int NextFloorReward() const { return mNextFloorReward; }

    // Draws what the mystery chest holds, without granting it.
    RewardInfo OpenChest();
    const std::vector<WheelRewardDefinition>& ChestRewards() const { return mChestRewards; }
    int RandomRarity() const { return DrawRarity(mHeroRarityRatioDefinitions); }

private:
    void LoadFloorRewards();
    void ResumeFloor();
    const WaveConfig* FindWaveConfig() const;
    bool IsBossFloor() const { return Floor() % FLOORS_PER_BOSS == 0; }
    void CountWaves();
    std::vector<int> DrawEnemies(const WaveConfig& config) const;
    std::vector<const EnemyDefinition*> UnlockedOnFloor(const std::vector<EnemyDefinition>& table) const;

    IntegerData* mFloor = addData(IntegerData::create(1, 1));
    IntegerData* mWave = addData(IntegerData::create(2, 1));
    IntegerData* mSpinCountNoHero = addData(IntegerData::create(3));
    BoolData* mIsWinWorldBoss = addData(BoolData::create(4));

    std::vector<EnemyDefinition> mBaseEnemies;
    std::vector<EnemyDefinition> mBaseEliteBosses;
    std::vector<EnemyDefinition> mBaseWorldBosses;
    std::vector<WaveConfig> mWaveConfigs;
    std::vector<FloorStory> mFloorStories;
    std::vector<FloorRandom> mFloorRandoms;
    std::map<int, FloorRewardDefinition> mFloorRewards;
    std::vector<WheelRewardDefinition> mChestRewards;
    std::vector<HeroRarityRatioDefinition> mHeroRarityRatioDefinitions;

    int mNextFloorReward = 0;
    int mCurrentWavesCount = 0;
    int mIdBackground = 11;
    std::vector<int> mRaces;
};

} // namespace Pellbolt
