#pragma once

#include "screens/meta/tabbed_shop/ItemShop.h"

namespace Pellbolt::UI {

// Two cards side by side, or the last one alone.
class RowItemShop : public Engine::Component {
public:
    static RowItemShop& Build(Engine::Object& object);

    void SetInfo(InfoItemShopData* first, InfoItemShopData* second);
    void RefreshItem();

private:
    ItemShop* mItemShop1 = nullptr;
    ItemShop* mItemShop2 = nullptr;
};

} // namespace Pellbolt::UI
