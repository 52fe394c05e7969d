/*
 * Builds the hero roster from the data tables, keeps count of who is owned, takes time away off
 * the countdowns and draws heroes for rewards. The constructor makes the records, and postLoad
 * then makes sure there is a first hero, counts, and starts listening for changes. The counts are
 * kept rather than worked out on demand, so they rely on those events. Draws narrow the roster
 * step by step and widen it again when nobody is left.
 */
#include "game/state/heroes/HeroesGroup.h"

#include "core/hub/LmGame.h"
#include "core/time/TimeManager.h"
#include "game/state/base/Lists.h"
#include "game/state/base/Tables.h"
#include "game/state/constants/Constants.h"
#include "game/state/constants/IDs.h"
#include "game/state/events/GameEvents.h"
#include "game/state/floors/EnemiesGroup.h"

using Lumafen::LmGame;

namespace Pellbolt {
namespace {

// A player who is behind on heroes in the early floors should get a new face rather than a rank for an old one.
bool NeedsNewFace(int heroesOwned, int floor) {
    // With up to 2 heroes the help starts at floor 6, with 3 at floor 11 and with 4 at floor 21.
    // It ends after floor 30, or with the fifth hero.
    const int fromFloor = heroesOwned <= 2 ? 6 : heroesOwned == 3 ? 11 : 21;
    return heroesOwned <= 4 && floor >= fromFloor && floor <= 30;
}

} // namespace

HeroesGroup::HeroesGroup(int id)
    : DataGroup(id), mPerkDefinitions(ReadTable<PerkDefinition>("Data/Perk")),
      mFatalityDefinitions(ReadTable<FatalityDefinition>("Data/Fatalitys")) {
    // Sorted by id, so a hero's gears are added in that order and the lowest id is the one
    // WearFirstGear hands out.
    const auto gearTable = Sorted(ReadUniqueTable<PerkDefinition>("Data/Gear"));
    for (const HeroDefinition& hero : Sorted(ReadUniqueTable<HeroDefinition>("Data/Hero")))
        if (hero.active)
            mHeroGroup->addData(std::make_unique<HeroData>(hero.id, hero, gearTable));
}

void HeroesGroup::postLoad() {
    DataGroup::postLoad();
    // Comes before Recount so that the first hero is in the counts, and before the listeners are
    // added.
    if (HeroData* first = GetHeroData(Constants::DEFAULT_HERO_ID); first && !first->Unlocked()) {
        first->Unlock();
        first->Equip(0);
    }
    Recount();
    CountTimeAway();
    LmGame::AddListener<HeroUnlockEvent>(this, &HeroesGroup::OnRosterChanged<HeroUnlockEvent>);
    LmGame::AddListener<HeroPreUnlockOnEvent>(this, &HeroesGroup::OnRosterChanged<HeroPreUnlockOnEvent>);
    LmGame::AddListener<HeroPreUnlockOffEvent>(this, &HeroesGroup::OnRosterChanged<HeroPreUnlockOffEvent>);
}

// Counts from zero each time, so repeated events do no harm. Three owned heroes and one hostage
// give 3 and 4; a hero who is both owned and a hostage counts once.
void HeroesGroup::Recount() {
    mHeroUnlockCount = 0;
    mHeroCanEquipCount = 0;
    for (const HeroData* hero : GetHeroesData()) {
        mHeroUnlockCount += hero->Unlocked();
        mHeroCanEquipCount += hero->Unlocked() || hero->PreUnlock();
    }
}

void HeroesGroup::OnApplicationPause(bool paused) {
    if (!paused)
        CountTimeAway();
}

void HeroesGroup::StampTime() {
    mLastPlayUnixTime->setValue(SecondsSince2019());
}

// Measures from the last StampTime and leaves the stamp alone, so a save has to come between two
// calls or the same seconds are taken off twice. A stamp of 1000 read at 1600 takes 600 seconds
// off every countdown.
void HeroesGroup::CountTimeAway() {
    // This is a return to the game, whether or not the hub has heard of it yet.
    LmGame::Instance().GetTimeManager().getCountedClock().TakeInWallClock();
    // A clock that was set back must not knock anyone out.
    const float away = std::max(static_cast<float>(SecondsSince2019() - mLastPlayUnixTime->getValue()), 0.0f);
    for (HeroData* hero : GetHeroesData()) {
        hero->ReduceCurrentRetrieveTime(away);
        hero->ReduceCurrentCooldownSkillTime(away);
    }
}

std::vector<HeroData*> HeroesGroup::GetHeroesData() const {
    return mHeroGroup->GetChildren<HeroData>();
}

std::vector<HeroData*> HeroesGroup::GetListHeroesOwned() const {
    return Filter(GetHeroesData(), &HeroData::Unlocked);
}

HeroData* HeroesGroup::GetHeroData(int id) const {
    return mHeroGroup->getDataById<HeroData>(id);
}

// Gives the average over the equipped heroes: costs of 10, 20 and 60 give 30. An empty team gives
// the empty sum, which avoids dividing by zero.
BigNumberAlpha HeroesGroup::GetMaxCostUpgradeHeroEquiped() const {
    const auto team = Filter(GetHeroesData(), &HeroData::IsEquiped);
    BigNumberAlpha sum;
    for (const HeroData* hero : team)
        sum.Add(hero->GetCostUpgrade());
    return team.empty() ? sum : sum / static_cast<float>(team.size());
}

void HeroesGroup::UnlockAllHeroes() {
    for (HeroData* hero : GetHeroesData())
        hero->Unlock();
}

HeroData* HeroesGroup::GetRandomHeroUnlocked(int rarity) const {
    const int floor = GameData::Instance()->EnemiesGroup().Floor();
    const auto within = [floor](int lowest, int highest) {
        return [=](const HeroData& hero) {
            const HeroDefinition& base = hero.baseData();
            // The floor must be passed, not just reached: a hero with floorToUnlock 10 can come
            // from floor 11 on.
            return base.rarity >= lowest && base.rarity <= highest && base.floorToUnlock < floor;
        };
    };

    std::vector<HeroData*> candidates = GetHeroesData();
    if (NeedsNewFace(mHeroUnlockCount, floor))
        std::erase_if(candidates, std::mem_fn(&HeroData::IsEquiped));
    if (rarity != ANY_RARITY) {
        // If no hero of this rarity fits, the draw starts over from the whole roster, equipped
        // heroes included, with common to rare ones. The floor limit still holds, and if that
        // leaves nobody too, PickOrAnyHero takes any hero.
        candidates = Filter(candidates, within(rarity, rarity));
        if (candidates.empty())
            candidates = Filter(GetHeroesData(), within(IDs::HERO_RARITY_COMMON, IDs::HERO_RARITY_RARE));
    }
    return PickOrAnyHero(candidates);
}

// Looks at neither the floor nor the team, unlike GetRandomHeroUnlocked.
HeroData* HeroesGroup::GetRandomHero(int rarity) const {
    return PickOrAnyHero(Filter(GetHeroesData(), [rarity](const HeroData& hero) {
        return rarity == ANY_RARITY || hero.baseData().rarity == rarity;
    }));
}

HeroData* HeroesGroup::PickOrAnyHero(const std::vector<HeroData*>& candidates) const {
    return PickRandom(candidates.empty() ? GetHeroesData() : candidates);
}

const FatalityDefinition* HeroesGroup::GetFatality(int id) const {
    return FindById(mFatalityDefinitions, id);
}

} // namespace Pellbolt
