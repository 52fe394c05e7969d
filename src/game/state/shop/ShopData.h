#pragma once

#include "game/state/shop/BaseShopData.h"

namespace Pellbolt {

// The first shop, whose boosters and chests are the ones that the battle and the rewards work with.
class ShopData : public BaseShopData {
public:
    explicit ShopData(int id) : BaseShopData(id, "Data/Shop") {}
};

} // namespace Pellbolt
