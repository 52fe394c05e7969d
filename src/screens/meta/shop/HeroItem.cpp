#include "screens/meta/shop/HeroItem.h"

#include "core/hub/LmGame.h"
#include "game/state/GameState.h"
#include "game/state/constants/TrackingConstants.h"
#include "game/state/events/GameEvents.h"
#include "services/Config.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

ShopNewData& Stock() {
    return GameData::Instance()->ShopNewGroup();
}

// Null until the first heroes have been put on sale.
HeroData* HeroOnSale(int rarity) {
    const std::array ids{Stock().HeroCommonForSale(), Stock().HeroRareForSale(), Stock().HeroEpicForSale(),
                         Stock().HeroLegendaryForSale()};
    const int id = rarity >= 1 && rarity <= std::ssize(ids) ? ids[rarity - 1] : 0;
    return id > 0 ? GameData::Instance()->HeroesGroup().GetHeroData(id) : nullptr;
}

} // namespace

void HeroItem::Build(Object& object) {
    auto& view = object.Add<HeroItem>();
    view.BuildCard(SMALL_CARD);
    view.imgIcon->SetActive(false);
    const Avatar avatar = AddAvatar(object, At(Anchor::TOP, 0, -108, 118, 118), "iconRandomHero");
    view.imgBg = &avatar.background;
    view.imgIcon = &avatar.icon;
    view.imgKhung = &avatar.border;
}

void HeroItem::Init(InfoItemShopData& item) {
    ShopItem::Init(item);
    heroData = HeroOnSale(item.baseData().FirstRewardValue());
    if (heroData) {
        item.baseData().rewardIds = {heroData->getId()};
        txtName->text = heroData->GetName();
        imgBg->sprite = heroData->GetBG();
        imgIcon->sprite = heroData->GetIcon();
        imgKhung->sprite = heroData->GetBorder();
    } else {
        btnBuy->SetEnable(false);
    }
    SetPosition();
    Lumafen::LmGame::AddListener<RefreshShopItem>(this, &HeroItem::Reload);
}

void HeroItem::SetPosition() {
    position = Owner().SiblingIndex();
    if (Stock().IsSoldOut(position))
        ShowSoldOut();
}

void HeroItem::OnGranted() {
    Stock().SoldOut(position);
    SetPosition();
    if (heroData)
        Config::LogEvent(TrackingConstants::PURCHASE_UNIT, TrackingConstants::PARAM_UNIT_NAME, heroData->GetName());
}

} // namespace Pellbolt::UI
