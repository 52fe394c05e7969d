#pragma once

#include "game/state/heroes/HeroData.h"

namespace Pellbolt {

// The roster: a record for every hero, the tables they share, and the draws that rewards make among them.
class HeroesGroup : public DataGroup {
public:
    using Perks = std::vector<const PerkDefinition*>;

    static constexpr int ANY_RARITY = -1;

    explicit HeroesGroup(int id);
    void postLoad() override;
    // A return counts the time away from the stamp of the last save.
    void OnApplicationPause(bool paused) override;
    // Every save stamps the countdowns it writes, so that a start after a kill counts from them.
    void StampTime();

    std::vector<HeroData*> GetHeroesData() const;
    std::vector<HeroData*> GetListHeroesOwned() const;
    HeroData* GetHeroData(int id) const;
    int HeroUnlockCount() const { return mHeroUnlockCount; }
    // Those owned, and a hostage who fights along.
    int HeroCanEquipCount() const { return mHeroCanEquipCount; }
    BigNumberAlpha GetMaxCostUpgradeHeroEquiped() const;
    void UnlockAllHeroes();

    // When the game was last saved, in seconds since the start of 2019.
    const LongData& LastPlayUnixTime() const { return *mLastPlayUnixTime; }
    int CountRescue() const { return mCountRescue->getValue(); }
    void AddCountRescue() { mCountRescue->addValue(1); }

    // The hero of a reward, owned or not. Both draws answer null only when the roster is empty.
    HeroData* GetRandomHeroUnlocked(int rarity) const;
    HeroData* GetRandomHero(int rarity) const;

    const FatalityDefinition* GetFatality(int id) const;

    const PerkDefinition* GetPerk(int id) const;
    const PerkDefinition* GetInfoPerk(int id) const { return GetPerk(id); }
    Perks GetPerks(int raceId) const { return GetPerks(std::vector{raceId}); }
    // No races stands for all of them.
    Perks GetPerks(const std::vector<int>& raceIds) const;
    Perks GetPerks(const std::vector<int>& raceIds, const std::vector<int>& heroIds) const;
    void AddPerkForHeroes(int idHero, int idPerk);
    void AddPerk(int id, int count);
    const PerkDefinition* GetRandomEquipAllHeroByRace(int race) const;
    const PerkDefinition* GetRandomEquipHeroUnlockedByRace(int race) const;

    GearData* GetGear(int gearId) const;
    // The gear's hero wears it at once.
    void UnlockGear(int gearId);
    GearData* UnlockRandomGearInHeroUnlocked();
    bool IsGearAvailable() const { return !LockedGearsOfOwnedHeroes().empty(); }

private:
    void Recount();
    template <class Event>
    void OnRosterChanged(const Event& /*event*/) {
        Recount();
    }
    void CountTimeAway();
    HeroData* PickOrAnyHero(const std::vector<HeroData*>& candidates) const;
    std::vector<GearData*> LockedGearsOfOwnedHeroes() const;

    DataGroup* mHeroGroup = addData(DataGroup::create(0));
    LongData* mLastPlayUnixTime = addData(LongData::create(1));
    IntegerData* mCountRescue = addData(IntegerData::create(2));

    std::vector<PerkDefinition> mPerkDefinitions;
    std::vector<FatalityDefinition> mFatalityDefinitions;
    int mHeroUnlockCount = 0;
    int mHeroCanEquipCount = 0;
};

} // namespace Pellbolt
