#pragma once

#include "screens/meta/shop/ShopItem.h"

namespace Pellbolt::UI {

// A chest: of rewards, of boosters or of heroes.
class TreasureItem : public ShopItem {
public:
    static void Build(Engine::Object& object);

    void Init(InfoItemShopData& item) override;

private:
    void OnGranted() override;

    const Engine::Sprite* boosterChest = nullptr;
    const Engine::Sprite* heroChest = nullptr;
};

} // namespace Pellbolt::UI
