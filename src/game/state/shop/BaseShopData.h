#pragma once

#include "game/state/shop/BoosterDefinition.h"
#include "game/state/shop/InfoItemShopData.h"
#include "game/state/shop/LootBoxData.h"

#include <map>

namespace Pellbolt {

// What the two shops share: a record for each item of a table, the boosters and the chests.
class BaseShopData : public DataGroup {
public:
    using Items = std::vector<InfoItemShopData*>;

    Items GetListShopItem() const;
    InfoItemShopData* GetItemShopData(int id) const;
    const ShopItemDefinition* GetShopItem(int id) const;
    // The items by shop type: all of them, and those on the shelves.
    const std::map<int, Items>& dicTypeShop() const { return mDicTypeShop; }
    const std::map<int, Items>& dicTypeShopDisplay() const { return mDicTypeShopDisplay; }
    std::string GetTitleShop(int type) const;
    void ResetWatchVideo();

    // Logs and answers null for an id that names none.
    const BoosterDefinition* GetBooster(int id) const;
    Items GetListItemBoosters() const;
    Items GetListItemBoostersPermanent() const;
    Items GetListItemBoostersAll() const;
    // The timed booster on the shelves that gives this booster, or any of them for a negative id.
    InfoItemShopData* FindDisplayedBooster(int idBooster) const;
    bool ClaimBooster(int idBooster, float seconds);

    const std::vector<LootBoxData>& ListLootBox() const { return mListLootBox; }
    // Logs and answers null for an id that names none.
    const LootBoxData* GetLootBoxData(int idChest) const;
    // Makes that many purchases of the chest free.
    bool ClaimChest(int idChest, float count);

    bool UnlockedFirstRandomBoost() const { return mUnlockedFirstRandomBoost->getValue(); }
    void UnlockFirstRandomBoost() { mUnlockedFirstRandomBoost->setValue(true); }
    bool UnlockedNoAds() const { return mUnlockedNoAds->getValue(); }
    void UnlockNoAds();

protected:
    BaseShopData(int id, std::string_view itemTable);

private:
    DataGroup* mShopItemGroup = addData(DataGroup::create(0));
    BoolData* mUnlockedFirstRandomBoost = addData(BoolData::create(10));
    BoolData* mUnlockedNoAds = addData(BoolData::create(11));

    std::vector<BoosterDefinition> mListBoosterDefinition;
    std::vector<LootBoxData> mListLootBox;
    std::map<int, Items> mDicTypeShop;
    std::map<int, Items> mDicTypeShopDisplay;
};

} // namespace Pellbolt
