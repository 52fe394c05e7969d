/*
 * Clamps a loaded save in place, in two passes. The first walks the tree of groups and holds
 * integer, long and float values to a wide range for their type, passing over the wallet and the
 * account. The second goes back to particular children by id and narrows them to what heroes,
 * floors and tutorial steps allow. A team slot claimed twice cannot be settled by a range, so
 * heroes are also compared with one another.
 */
#include "game/state/SaveRepair.h"

#include "engine/base/Log.h"
#include "game/state/GameState.h"

#include <fmt/format.h>

#include <limits>
#include <set>

namespace Pellbolt {
namespace {

// Beyond anything that play reaches, and small enough for the formulas' integers.
constexpr int LARGEST_COUNT = 1'000'000;
constexpr int HIGHEST_RANK = 10'000;
// 2^36 seconds is about 2,177 years, a count that needs 64 bits.
constexpr std::int64_t LONGEST_SECONDS = std::int64_t{1} << 36;
constexpr float LONGEST_PLAY = 1e10f;
constexpr float LONGEST_COOLDOWN = 3600;
constexpr int TEAM_SLOTS = 5;

// The children's ids, as the groups declare them.
enum FloorIds { FLOOR = 1, WAVE = 2 };
enum WalletIds { CASH = 1, GOLD = 2 };
enum HeroIds { LEVEL = 1, EVOLVE = 2, RETRIEVE_TIME = 7, COOLDOWN = 8, EVOLVE_BONUS = 9, RANK = 13 };
enum CastleIds { CASTLE_LEVEL = 0, TOTAL_EXP = 1, CURRENT_EXP = 2 };
constexpr int DAYS_CLAIMED = 1;
constexpr int TUTORIAL_STEP = 1;

// A value in range is neither logged nor written. A float that is not a number fails both
// comparisons and ends up as least.
template <class Data, class T>
void KeepWithin(Data& value, T least, T most) {
    const T stored = value.getValue();
    if (stored >= least && stored <= most)
        return;
    Engine::Log::Warning(fmt::format("The saved value {} was out of range: {}", value.getKey(), stored));
    value.setValue(stored > most ? most : least);
}

// The id must belong to an IntegerData child, because the result of the lookup is dereferenced at
// once.
void KeepWithin(const DataGroup& group, int id, int least, int most) {
    KeepWithin(*group.getDataById<IntegerData>(id), least, most);
}

// -1 stands for "none" in many places.
void RepairNumbers(Lumafen::FunData& data) {
    if (const auto* group = dynamic_cast<DataGroup*>(&data))
        for (const auto& child : group->getChildDatas())
            RepairNumbers(*child);
    else if (auto* count = dynamic_cast<IntegerData*>(&data))
        KeepWithin(*count, -1, LARGEST_COUNT);
    else if (auto* seconds = dynamic_cast<LongData*>(&data))
        KeepWithin(*seconds, -LONGEST_SECONDS, LONGEST_SECONDS);
    else if (auto* time = dynamic_cast<FloatData*>(&data))
        KeepWithin(*time, -LONGEST_PLAY, LONGEST_PLAY);
}

void RepairWallet(const DataGroup& wallet) {
    // The upper limit is the type's own, so only negative gold changes.
    KeepWithin(wallet, GOLD, 0, std::numeric_limits<int>::max());
    if (auto& cash = *wallet.getDataById<StringData>(CASH); cash.getValue().starts_with('-'))
        cash.setValue("0");
}

// Narrows what the general pass let through, which could still be a level of -1 or 0.
void RepairHero(HeroData& hero) {
    KeepWithin(hero, LEVEL, 1, LogicAPI::LEVEL_CAN_EVOLVE(LARGEST_COUNT));
    KeepWithin(hero, RANK, 1, HIGHEST_RANK);
    for (const int id : {EVOLVE, EVOLVE_BONUS})
        KeepWithin(hero, id, 0, HIGHEST_RANK);
    for (const int id : {RETRIEVE_TIME, COOLDOWN})
        KeepWithin(*hero.getDataById<FloatData>(id), -LONGEST_COOLDOWN, LONGEST_COOLDOWN);
}

// The HUD fills whatever slots this leaves empty.
void RepairTeam(const std::vector<HeroData*>& heroes) {
    // The first hero in the list keeps a contested slot. With saved slots 2, 2 and 5, the first
    // hero stays, the second finds 2 taken, and the third is beyond the last slot, 4. The
    // insertion comes last in the condition, so an unequipped hero reserves nothing.
    std::set<int> taken;
    for (HeroData* hero : heroes) {
        const int slot = hero->EquipedIndex();
        if (hero->IsEquiped() && (slot >= TEAM_SLOTS || !taken.insert(slot).second)) {
            Engine::Log::Warning(fmt::format("{} cannot stand in the saved slot {}", hero->GetName(), slot));
            hero->UnEquip();
        }
    }
}

} // namespace

void RepairSave(GameData& data) {
    // Gold and an account's id may be of any size.
    for (const auto& child : data.getChildDatas())
        if (child.get() != &data.CurrenciesGroup() && child.get() != &data.UserData())
            RepairNumbers(*child);
    RepairWallet(data.CurrenciesGroup());

    for (const int id : {FLOOR, WAVE})
        KeepWithin(data.EnemiesGroup(), id, 1, LARGEST_COUNT);
    for (HeroData* hero : data.HeroesGroup().GetHeroesData())
        RepairHero(*hero);
    RepairTeam(data.HeroesGroup().GetHeroesData());
    for (const FloorData* floor : data.CastleGroup().ListFloor()) {
        // Without the max, a floor whose MaxLevel is 0 would get a range from 1 to 0, and a stored
        // 1 would become 0.
        KeepWithin(*floor, CASTLE_LEVEL, 1, std::max(floor->MaxLevel(), 1));
        for (const int id : {TOTAL_EXP, CURRENT_EXP})
            KeepWithin(*floor, id, 0, static_cast<int>(floor->baseData().upgradeCost.size()));
    }
    KeepWithin(data.DailyRewardGroup(), DAYS_CLAIMED, 0, DailyRewardGroup::DAY_MAX);
    KeepWithin(data.TutorialsGroup(), TUTORIAL_STEP, TutorialsGroup::TAP, TutorialsGroup::I_DONT_KNOW);
}

} // namespace Pellbolt
