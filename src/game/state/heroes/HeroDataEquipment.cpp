/*
 * Keeps what a hero carries: weapons, perks and gears. Weapons and perks live in memory as lists
 * and are written back as JSON text, so the load methods have to run before the others are of use,
 * and a changed list must be written again. Gears are records in a group instead, built from the
 * shared table. One perk at a time is worn; it sets the hero's price cut, and wearing, fusing and
 * loading end in the same refresh.
 */
#include "core/debug/Debug.h"
#include "engine/assets/Sprites.h"
#include "game/state/base/Lists.h"
#include "game/state/constants/IDs.h"
#include "game/state/heroes/HeroData.h"
#include "toolkit/json/JsonHelper.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Utilities;

namespace Pellbolt {
namespace {

// Nothing for a text that was never written, or cannot be read.
template <class T>
std::optional<std::vector<T>> ReadList(const StringData& text) {
    return text.getValue().empty() ? std::nullopt : JsonHelper::GetJsonList<T>(text.getValue());
}

} // namespace

void HeroData::InfoWeapon::Fields(Engine::JsonFields& field) {
    field("id", id)("unlocked", unlocked);
}

const Engine::Sprite* HeroData::InfoWeapon::GetIcon() const {
    return Engine::Sprites::Get("weapon_" + std::to_string(id));
}

// A stored list wins over the hero's table row. Without one, the list is built from arrIdWeapon.
void HeroData::LoadWeapons() {
    if (auto stored = ReadList<InfoWeapon>(*mStrWepaonsData)) {
        mWeaponsData = std::move(*stored);
        return;
    }
    mWeaponsData.clear();
    // The test for empty runs before the push, so it holds for the first weapon alone: ids 4, 9
    // and 12 give 4 unlocked, 9 and 12 locked.
    for (const int id : mBaseData.arrIdWeapon)
        mWeaponsData.push_back({.id = id, .unlocked = mWeaponsData.empty()});
    if (!mWeaponsData.empty())
        UseWeapon(mWeaponsData.front().id);
}

HeroData::InfoWeapon* HeroData::GetWeapon(int id) {
    return FindById(mWeaponsData, id);
}

// Saves the whole list along with the choice, so a weapon unlocked through GetWeapon is stored
// here too.
void HeroData::UseWeapon(int id) {
    mWeaponUse->setValue(id);
    mStrWepaonsData->setValue(JsonHelper::ListToJson(mWeaponsData));
    onUseWeapon.Raise();
}

void HeroData::LoadPerks() {
    mPerkUse = nullptr;
    if (auto stored = ReadList<PerkPtr>(*mStrPerksData)) {
        mPerksData = std::move(*stored);
    } else {
        mPerksData.clear();
        mStrPerksData->setValue("");
        if (mBaseData.idFirstPerk > 0) {
            AddPerk(mBaseData.idFirstPerk);
            EquipPerk(mPerksData.back());
        }
    }
    // The definition is not part of the stored text, so each copy looks it up again. The worn perk
    // is found by its isUsed flag, and the last one flagged wins.
    for (const PerkPtr& perk : mPerksData) {
        perk->GetPerkDefinition();
        if (perk->isUsed)
            mPerkUse = perk;
    }
    RefreshPerk();
}

void HeroData::WritePerks() {
    mStrPerksData->setValue(JsonHelper::ListToJson(mPerksData));
}

bool HeroData::Owns(const PerkPtr& perk) const {
    return std::ranges::find(mPerksData, perk) != mPerksData.end();
}

void HeroData::AddPerk(int id) {
    mPerksData.push_back(std::make_shared<InfoPerk>(id, true, 1));
    WritePerks();
}

// Refuses a copy the hero does not own, compared by pointer, so an equal copy from elsewhere does
// not count. The flags change before the write because isUsed is what LoadPerks goes by.
void HeroData::EquipPerk(PerkPtr perk) {
    if (perk == mPerkUse || !Owns(perk))
        return;
    if (mPerkUse)
        mPerkUse->SetUsed(false);
    perk->SetUsed(true);
    mPerkUse = std::move(perk);
    RefreshPerk();
    onEquipPerk.Raise();
    WritePerks();
}

// Starts from the full price each time, so the cut of an earlier perk does not linger. The value
// is cut to a whole number, 12.5 taking 12 off, and of several matching attributes the last
// counts.
void HeroData::RefreshPerk() {
    mSalePercentCost = FULL_PRICE;
    if (!mPerkUse || !mPerkUse->baseData())
        return;
    for (const Lumafen::AttributeParse& attribute : mPerkUse->baseData()->Attributes)
        if (attribute.id == IDs::ATT_PERCENT_LEVEL_COST)
            mSalePercentCost = FULL_PRICE - static_cast<int>(attribute.value);
}

// Takes the list by value, so erasing from mPerksData cannot disturb the loop over it. The copies
// need the same race, and the first one decides both the new perk and its level.
void HeroData::FusePerk(PerkList perks) {
    const auto isFusable = [&](const PerkPtr& perk) {
        return Owns(perk) && perk->baseData() && perk->baseData()->fuseId != 0 &&
               perk->baseData()->raceId == perks.front()->baseData()->raceId;
    };
    // Perks are told apart by identity, and one that is given twice would be spent once and fused twice.
    const auto isGivenTwice = [&](const PerkPtr& perk) { return std::ranges::count(perks, perk) > 1; };
    if (perks.empty() || !std::ranges::all_of(perks, isFusable) || std::ranges::any_of(perks, isGivenTwice))
        return;

    const auto fused = std::make_shared<InfoPerk>(perks.front()->baseData()->fuseId, true, perks.front()->level);
    for (const PerkPtr& perk : perks)
        std::erase(mPerksData, perk);
    mPerksData.push_back(fused);
    WritePerks();
    onFusePerk.Raise();
    // If the worn copy was among those spent, the new perk takes its place.
    if (mPerkUse && !Owns(mPerkUse))
        EquipPerk(fused);
}

void HeroData::InitGears(const std::vector<PerkDefinition>& gearTable) {
    for (const PerkDefinition& gear : gearTable)
        if (gear.heroId == getId())
            mGearsGroup->addData(std::make_unique<GearData>(gear.id, gear));
}

// Does nothing once the first gear is unlocked, so a later choice stays. Unlocking comes first
// because UseGear refuses a locked gear.
void HeroData::WearFirstGear() {
    auto* first = mGearsGroup->getDataByIndex<GearData>(0);
    if (!first) {
        Lumafen::Debug::LogError(fmt::format("Hero {} has no gear", getId()));
    } else if (!first->Unlocked()) {
        first->Unlock();
        UseGear(first->getId());
    }
}

std::vector<GearData*> HeroData::GetGears() const {
    return mGearsGroup->GetChildren<GearData>();
}

std::vector<GearData*> HeroData::GetUnlockedGears() const {
    return Filter(GetGears(), &GearData::Unlocked);
}

GearData* HeroData::GetGear(int id) const {
    return mGearsGroup->getDataById<GearData>(id);
}

GearData* HeroData::GetRandomVehicleEquipment() const {
    return mGearsGroup->GetRandomChild<GearData>();
}

bool HeroData::UseGear(int gearId) {
    const GearData* gear = GetGear(gearId);
    if (!gear || !gear->Unlocked())
        return false;
    mIndexGearUse->setValue(gearId);
    onUseGear.Raise();
    return true;
}

} // namespace Pellbolt
