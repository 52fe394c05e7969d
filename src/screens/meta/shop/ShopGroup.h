#pragma once

#include "screens/meta/shop/ShopItem.h"

namespace Pellbolt::UI {

// One shelf of the shop, whose views are all of one kind.
class ShopGroup : public Engine::Component {
public:
    static ShopGroup& Add(Engine::Object& list, const std::string& title, int columns, const Engine::Template& view);
    // Counts down to the next heroes on sale.
    void AddCountdown();

    void AddItem(InfoItemShopData& item);
    // An empty shelf hides.
    void CheckActive();

private:
    void OnUpdate() override;

    Engine::Label* txtTime = nullptr;
    Engine::Object* content = nullptr;
    std::vector<ShopItem*> listItem;
};

} // namespace Pellbolt::UI
