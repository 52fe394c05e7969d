#pragma once

#include "screens/meta/shop/ShopItem.h"

namespace Pellbolt::UI {

// A wide card for a bundle of gems and cash.
class SpecialOfferItem : public ShopItem {
public:
    static void Build(Engine::Object& object);

    void Init(InfoItemShopData& item) override;
    void OnClickBuy() override;

private:
    // The parent of each of the first two is its line.
    Engine::Label* txtValue1 = nullptr;
    Engine::Label* txtValue2 = nullptr;
    Engine::Label* txtOldCost = nullptr;
};

} // namespace Pellbolt::UI
