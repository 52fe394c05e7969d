/*
 * Builds the shop's items, boosters and chests from data tables and answers lookups on them. The
 * item group owns the item records; two maps by shop type hold plain pointers to them, one for all
 * items and one for those marked for display. Booster and chest lookups go through Expect, which
 * logs a miss and still returns null, so callers have to check. Claims find the item that gives
 * the wanted reward and pass the work on to it.
 */
#include "game/state/shop/BaseShopData.h"

#include "core/hub/LmGame.h"
#include "game/content/texts/Localization.h"
#include "game/state/base/Lists.h"
#include "game/state/base/Tables.h"
#include "game/state/constants/IDs.h"
#include "game/state/events/GameEvents.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellbolt {
namespace {

using Items = BaseShopData::Items;

template <class T>
T* Expect(T* found, std::string_view what, int id) {
    if (!found)
        Lumafen::Debug::LogError(fmt::format("Not found {} {}", what, id));
    return found;
}

// Ids count from 1.
template <class T>
const T* AtId(const std::vector<T>& list, int id) {
    // Only the position is used and the element's own id is not compared, so the lists must stay
    // in id order without gaps.
    return id >= 1 && id <= std::ssize(list) ? &list[id - 1] : nullptr;
}

// Looks up without inserting, so a type with no items gives an empty list.
Items OfType(const std::map<int, Items>& byType, int type) {
    const auto found = byType.find(type);
    return found == byType.end() ? Items{} : found->second;
}

InfoItemShopData* FindGiving(const Items& items, int rewardId) {
    // Compares the first reward only, so an item is not found by a later one in its lists.
    return FindFirst(items,
                     [rewardId](const InfoItemShopData& item) { return item.baseData().FirstRewardId() == rewardId; });
}

} // namespace

BaseShopData::BaseShopData(int id, std::string_view itemTable)
    : DataGroup(id), mListBoosterDefinition(ReadTable<BoosterDefinition>("Data/Boosters")) {
    for (const ShopItemDefinition& definition : Sorted(ReadUniqueTable<ShopItemDefinition>(itemTable))) {
        InfoItemShopData* item = mShopItemGroup->addData(std::make_unique<InfoItemShopData>(definition.id, definition));
        mDicTypeShop[definition.type].push_back(item);
        if (definition.display)
            mDicTypeShopDisplay[definition.type].push_back(item);
    }

    const auto chestRewards = ReadTable<LootBoxRewardDefinition>("Data/ChestRewards");
    // The order matters: GetLootBoxData finds a chest by its place in the list.
    for (const int chestId : {IDs::CHEST_TYPE_1, IDs::CHEST_TYPE_2}) {
        // Each chest starts with a copy of all the reward rows and then drops those of other
        // chests.
        LootBoxDefinition chest{chestId, chestRewards};
        std::erase_if(chest.rewards, [chestId](const auto& reward) { return reward.chestId != chestId; });
        mListLootBox.emplace_back(std::move(chest));
    }
}

Items BaseShopData::GetListShopItem() const {
    return mShopItemGroup->GetChildren<InfoItemShopData>();
}

InfoItemShopData* BaseShopData::GetItemShopData(int id) const {
    return mShopItemGroup->getDataById<InfoItemShopData>(id);
}

const ShopItemDefinition* BaseShopData::GetShopItem(int id) const {
    const InfoItemShopData* item = GetItemShopData(id);
    return item ? &item->baseData() : nullptr;
}

std::string BaseShopData::GetTitleShop(int type) const {
    return Localization::GetNumbered("SHOP_TITLE_TYPE_", type);
}

void BaseShopData::ResetWatchVideo() {
    for (InfoItemShopData* item : GetListShopItem())
        if (item->baseData().IsPricedInVideos())
            item->ResetVideo();
}

const BoosterDefinition* BaseShopData::GetBooster(int id) const {
    return Expect(AtId(mListBoosterDefinition, id), "booster", id);
}

Items BaseShopData::GetListItemBoosters() const {
    return OfType(mDicTypeShop, IDs::SHOP_TYPE_BOOSTERS);
}

Items BaseShopData::GetListItemBoostersPermanent() const {
    return OfType(mDicTypeShop, IDs::SHOP_TYPE_BOOSTERS_PERMANENT);
}

Items BaseShopData::GetListItemBoostersAll() const {
    Items all = GetListItemBoosters();
    std::ranges::copy(GetListItemBoostersPermanent(), std::back_inserter(all));
    return all;
}

InfoItemShopData* BaseShopData::FindDisplayedBooster(int idBooster) const {
    const Items shelf = OfType(mDicTypeShopDisplay, IDs::SHOP_TYPE_BOOSTERS);
    return Expect(idBooster < 0 ? PickRandom(shelf) : FindGiving(shelf, idBooster), "booster", idBooster);
}

bool BaseShopData::ClaimBooster(int idBooster, float seconds) {
    // Items off the shelves count too, so a booster can be claimed even if it is not on display.
    InfoItemShopData* item = Expect(FindGiving(GetListItemBoostersAll(), idBooster), "booster", idBooster);
    if (item)
        item->ClaimReward(seconds);
    return item != nullptr;
}

const LootBoxData* BaseShopData::GetLootBoxData(int idChest) const {
    return Expect(AtId(mListLootBox, idChest), "chest", idChest);
}

bool BaseShopData::ClaimChest(int idChest, float count) {
    InfoItemShopData* item = Expect(FindGiving(OfType(mDicTypeShop, IDs::SHOP_TYPE_CHEST), idChest), "chest", idChest);
    // The item gains free claims and nothing is opened yet; a fraction is cut, so 2.9 gives 2.
    if (item)
        item->ClaimFree(static_cast<int>(count));
    return item != nullptr;
}

void BaseShopData::UnlockNoAds() {
    // The flag is set before the event so that listeners already read the new state.
    mUnlockedNoAds->setValue(true);
    Lumafen::LmGame::RaiseEvent(Pellbolt::UnlockedNoAds());
}

} // namespace Pellbolt
