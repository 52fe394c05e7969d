/*
 * Declares one hero's saved progress beside the fixed definition it grows from. Small saved values
 * sit in data fields that are registered with the group as the object is built, while weapons and
 * perks are held as lists with a saved string each. The getters join both sides, so strength and
 * prices follow the level, rank and evolution of the moment. Interested code listens to the
 * signals instead of polling.
 */
#pragma once

#include "engine/base/Signal.h"
#include "game/state/heroes/FatalityDefinition.h"
#include "game/state/heroes/GearData.h"
#include "game/state/heroes/HeroDefinition.h"
#include "game/state/heroes/InfoPerk.h"

namespace Pellbolt {

// What the player has made of one hero, and the rules by which that changes.
class HeroData : public DataGroup {
public:
    // One weapon of this hero and whether it has been unlocked.
    struct InfoWeapon {
        int id = 0;
        bool unlocked = false;

        void Fields(Engine::JsonFields& field);
        void Unlock() { unlocked = true; }
        const Engine::Sprite* GetIcon() const;
    };

    // Slots count from 0, so "in no slot" needs a negative number; IsEquiped relies on that.
    static constexpr int NOT_EQUIPED = -1;

    // Takes its own records out of the gear table.
    HeroData(int id, HeroDefinition definition, const std::vector<PerkDefinition>& gearTable);
    void postLoad() override;

    const HeroDefinition& baseData() const { return mBaseData; }

    // Owning and the team.
    bool Unlocked() const { return mUnlocked->getValue(); }
    void Unlock();
    // A hostage fights in the team before it is owned.
    bool PreUnlock() const { return mPreUnlock->getValue(); }
    // Both setters do nothing when the state is already as asked, so their events mark real
    // changes only.
    void SetPreUnlockOn();
    void SetPreUnlockOff();
    int EquipedIndex() const { return mEquipedIndex->getValue(); }
    bool IsEquiped() const { return EquipedIndex() >= 0; }
    // Stores the slot and nothing more: no signal is raised and no other hero is looked at.
    void Equip(int slot) { mEquipedIndex->setValue(slot); }
    void UnEquip() { Equip(NOT_EQUIPED); }

    // Level and rank.
    int Level() const { return mLevel->getValue(); }
    int Rank() const { return mRank->getValue(); }
    int GetLevelMax() const;
    // The maximum depends on the rank, so a hero that has stopped at it can level again after
    // ranking up.
    bool IsMaxLevel() const { return Level() >= GetLevelMax(); }
    bool CheckCanLevelUp() const { return true; }
    BigNumberAlpha GetCostUpgrade() const;
    // Buys a level.
    bool UpgradeActive();
    // Raises the level without payment, and returns false at the maximum. UpgradeActive is the
    // paid way.
    bool LevelUp();
    // Needs the maximum level unless forced. The level returns to 1 and the rank rises by one.
    bool RankUpActive(bool force);
    // The level that the hero last ranked up had reached.
    static int& lastLevelOfHeroUnlocked();

    // Evolution.
    int Evolve() const { return mEvolve->getValue(); }
    int EvolveBonus() const { return mEvolveBonus->getValue(); }
    // Own evolutions plus the bonus given at the unlock: 2 and 5 make 7. The stars and the weapons
    // go by Evolve() alone.
    int EvolveSum() const { return Evolve() + EvolveBonus(); }
    bool CheckCanEvolve() const;
    BigNumberAlpha GetCostEvolve() const;
    // Returns false, with nothing changed, when the level is too low or the gold is not there.
    bool EvolveActive(bool isAds);
    // Evolves without any check or payment, which EvolveActive has done by then. The level returns
    // to 1; the rank stays.
    void EvolveHero();
    int GetStarRace() const;
    int GetIndexEvole() const;

    // Strength.
    BigNumberAlpha GetHp() const { return GetHp(Level()); }
    BigNumberAlpha GetAtk() const { return GetAtk(Level()); }
    // At that level of the current rank.
    BigNumberAlpha GetHp(int level) const;
    BigNumberAlpha GetAtk(int level) const;
    // The level has no influence on either of these two; only the base value and evolveNew count.
    BigNumberAlpha GetHpMore(int level, int evolveNew) const;
    BigNumberAlpha GetAtkMore(int level, int evolveNew) const;
    int GetCrit() const { return mBaseData.crit; }
    float GetReviveTime() const { return mBaseData.reviveTime; }
    float GetAtkSpeed() const { return mBaseData.atkSpeed; }
    float GetAoePercent() const { return mBaseData.aoePercent; }
    float GetAoeCount() const { return mBaseData.aoeCount; }
    // The reference is to the hero's own list, so it must not outlive the hero.
    const std::vector<const FatalityDefinition*>& GetFatalitys() const;

    // Looks.
    const std::string& GetName() const { return mBaseData.name; }
    std::string GetSkinName() const;
    std::string GetUnlockDescription() const;
    const Engine::Sprite* GetIcon() const;
    const Engine::Sprite* GetBG() const;
    const Engine::Sprite* GetBorder() const;
    const Engine::Sprite* GetActiveBG() const;
    const Engine::Sprite* GetActiveBorder() const;
    const Engine::SkeletonData* GetSkeletonData() const;

    // Weapons.
    int WeaponUse() const { return mWeaponUse->getValue(); }
    const std::vector<InfoWeapon>& ListWeaponsData() const { return mWeaponsData; }
    InfoWeapon* GetWeapon(int id);
    void UseWeapon(int id);

    // Perks.
    const PerkList& ListPerksData() const { return mPerksData; }
    const PerkPtr& PerkUse() const { return mPerkUse; }
    int SalePercentCost() const { return mSalePercentCost; }
    void AddPerk(int id);
    void EquipPerk(PerkPtr perk);
    void RefreshPerk();
    void FusePerk(PerkList perks);

    // Gear.
    int IndexGearUse() const { return mIndexGearUse->getValue(); }
    std::vector<GearData*> GetGears() const;
    std::vector<GearData*> GetUnlockedGears() const;
    GearData* GetGear(int id) const;
    // The saved number is passed on as a gear id, not as a position in GetGears().
    GearData* GetGearUse() const { return GetGear(IndexGearUse()); }
    GearData* GetRandomVehicleEquipment() const;
    bool UseGear(int gearId);

    // The seconds until the hero revives, and until the special move is ready.
    float CurrentRetrieveTime() const { return mCurrentRetrieveTime->getValue(); }
    float CurrentCooldownSkillTime() const { return mCurrentCooldownSkillTime->getValue(); }
    // The setters store the seconds as given. The Reduce methods below count them down and stop at
    // zero.
    void SetCurrentRetrieveTime(float seconds) { mCurrentRetrieveTime->setValue(seconds); }
    void SetCurrentCooldownSkillTime(float seconds) { mCurrentCooldownSkillTime->setValue(seconds); }
    void ReduceCurrentRetrieveTime(float seconds);
    void ReduceCurrentCooldownSkillTime(float seconds);

    Engine::Signal<> onLevelUp; // also on a rank-up
    // Raised after the level is reset and the new weapon, if there is one, is in use.
    Engine::Signal<> onEvolve;
    Engine::Signal<> onEquipPerk;
    Engine::Signal<> onUnequipPerk;
    Engine::Signal<> onFusePerk;
    Engine::Signal<> onUseWeapon;
    Engine::Signal<> onUseGear;

private:
    // In percent, so 100 means that nothing is taken off.
    static constexpr int FULL_PRICE = 100;

    void InitGears(const std::vector<PerkDefinition>& gearTable);
    void LoadWeapons();
    void LoadPerks();
    void WearFirstGear();
    void WritePerks();
    bool Owns(const PerkPtr& perk) const;

    // Each field has a number of its own within the group, from 0 to 13, and a new field needs an
    // unused one. A second argument is the starting value: level and rank begin at 1.
    BoolData* mUnlocked = addData(BoolData::create(0));
    IntegerData* mLevel = addData(IntegerData::create(1, 1));
    IntegerData* mEvolve = addData(IntegerData::create(2));
    IntegerData* mWeaponUse = addData(IntegerData::create(3));
    StringData* mStrWepaonsData = addData(StringData::create(4));
    StringData* mStrPerksData = addData(StringData::create(5));
    // Starts outside the team. The usual 0 would put every new hero into the first slot.
    IntegerData* mEquipedIndex = addData(IntegerData::create(6, NOT_EQUIPED));
    FloatData* mCurrentRetrieveTime = addData(FloatData::create(7));
    FloatData* mCurrentCooldownSkillTime = addData(FloatData::create(8));
    IntegerData* mEvolveBonus = addData(IntegerData::create(9));
    IntegerData* mIndexGearUse = addData(IntegerData::create(10));
    // Created before the constructor's body runs, so it is already there when InitGears is called.
    DataGroup* mGearsGroup = addData(DataGroup::create(11));
    BoolData* mPreUnlock = addData(BoolData::create(12));
    IntegerData* mRank = addData(IntegerData::create(13, 1));

    HeroDefinition mBaseData;
    // The position is the number of evolutions that unlocks the weapon, so the order of this list
    // must not change.
    std::vector<InfoWeapon> mWeaponsData;
    PerkList mPerksData;
    PerkPtr mPerkUse;
    int mSalePercentCost = FULL_PRICE;
    // Mutable because the const GetFatalitys fills it on first use. An empty list counts as not
    // yet filled, so a hero without moves searches again on each call.
    mutable std::vector<const FatalityDefinition*> mFatalityDefinitions;
};

} // namespace Pellbolt
