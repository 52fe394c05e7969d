/*
 * Keeps one hero of each rarity on sale and replaces all four when a saved timer runs out. The
 * timer's callback is GetRandomHero, which starts the timer again, so the cycle keeps itself going
 * once postLoad has seen to the first start.
 */
#include "game/state/shop/ShopNewData.h"

#include "core/hub/LmGame.h"
#include "game/state/base/Lists.h"
#include "game/state/base/Tables.h"
#include "game/state/constants/IDs.h"
#include "game/state/events/GameEvents.h"
#include "game/state/heroes/HeroesGroup.h"

namespace Pellbolt {
namespace {

constexpr int FIRST_REFRESH_SECONDS = 20;

void PutOnSale(IntegerData& place, int rarity) {
    const HeroData* hero = GameData::Instance()->HeroesGroup().GetRandomHero(rarity);
    // 0 marks an empty place, for a rarity that gave no hero.
    place.setValue(hero ? hero->getId() : 0);
}

} // namespace

ShopNewData::ShopNewData(int id)
    : BaseShopData(id, "Data/ShopNew"),
      mHeroRarityRatioDefinitions(Sorted(ReadTable<HeroRarityRatioDefinition>("Data/ShopRatioUnlockCharacters"))) {}

void ShopNewData::postLoad() {
    BaseShopData::postLoad();
    // A timer that is still running after the load keeps its remaining time.
    if (!mTimer->isRunning())
        mTimer->start(FIRST_REFRESH_SECONDS);
}

BaseShopData::Items ShopNewData::GetListItemShopHasFree() const {
    return Filter(GetListShopItem(), [](const InfoItemShopData& item) {
        return item.baseData().display && item.baseData().IsPricedInVideos();
    });
}

std::string ShopNewData::GetTimeRefresh() const {
    return FormatRemaining(*mTimer);
}

void ShopNewData::GetRandomHero() {
    mListPositionSoldOut->clearValue();
    PutOnSale(*heroCommonForSale, IDs::HERO_RARITY_COMMON);
    PutOnSale(*heroRareForSale, IDs::HERO_RARITY_RARE);
    PutOnSale(*heroEpicForSale, IDs::HERO_RARITY_EPIC);
    PutOnSale(*heroLegendaryForSale, IDs::HERO_RARITY_LEGENDARY);
    newHero->setValue(false);
    mTimer->start(GameData::SECONDS_PER_DAY);
    // Items of other groups keep their purchase counts.
    for (InfoItemShopData* item : GetListShopItem())
        if (item->baseData().typeGroup == IDs::SHOP_GROUP_HERO)
            item->ResetCountBuy();
    // Raised last, so that listeners find the new heroes and the restarted timer.
    Lumafen::LmGame::RaiseEvent(RefreshShopItem());
}

} // namespace Pellbolt
