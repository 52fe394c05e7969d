#pragma once

#include "screens/meta/shop/ShopItem.h"

namespace Pellbolt::UI {

// A pack of gems. Each one on the shelf looks richer than the one before.
class GemsItem : public ShopItem {
public:
    static void Build(Engine::Object& object);

    void Init(InfoItemShopData& item) override;
    void OnClickBuy() override;
    // How many have taken their picture.
    static int& t();

private:
    std::vector<const Engine::Sprite*> arrSprite;
    Engine::Label* txtValue1 = nullptr;
};

} // namespace Pellbolt::UI
