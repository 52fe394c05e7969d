#pragma once

#include "game/state/heroes/HeroRarityRatioDefinition.h"
#include "game/state/shop/BaseShopData.h"

namespace Pellbolt {

// The shop that the shop screen lists, with a hero of each rarity on sale for a day at a time.
class ShopNewData : public BaseShopData {
public:
    explicit ShopNewData(int id);
    void postLoad() override;

    // Those on the shelves that cost only a video.
    Items GetListItemShopHasFree() const;
    int RandomRarity() const { return DrawRarity(mHeroRarityRatioDefinitions); }

    // 0 until the first refresh.
    int HeroCommonForSale() const { return heroCommonForSale->getValue(); }
    int HeroRareForSale() const { return heroRareForSale->getValue(); }
    int HeroEpicForSale() const { return heroEpicForSale->getValue(); }
    int HeroLegendaryForSale() const { return heroLegendaryForSale->getValue(); }
    bool IsSoldOut(int position) const { return mListPositionSoldOut->containValue(position); }
    void SoldOut(int position) { mListPositionSoldOut->addValue(position); }
    std::string GetTimeRefresh() const;
    // Puts other heroes on sale.
    void GetRandomHero();

private:
    IntegerData* heroCommonForSale = addData(IntegerData::create(12));
    IntegerData* heroRareForSale = addData(IntegerData::create(13));
    IntegerData* heroEpicForSale = addData(IntegerData::create(14));
    IntegerData* heroLegendaryForSale = addData(IntegerData::create(15));
    BoolData* newHero = addData(BoolData::create(16));
    TimerTask* mTimer = addData(MakeTimer(17, [this] { GetRandomHero(); }));
    ListIntegerData* mListPositionSoldOut = addData(ListIntegerData::create(18, -1));

    std::vector<HeroRarityRatioDefinition> mHeroRarityRatioDefinitions;
};

} // namespace Pellbolt
