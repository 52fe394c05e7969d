#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Pellbolt {
class CurrencyView;
class ShopData;
} // namespace Pellbolt

namespace Pellbolt::UI {

class ItemShopTab;

// The first shop's goods as one long list, with a tab for each kind.
class ShopPanel : public PellboltBasePanel {
public:
    static ShopPanel& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    void Init(ShopData& pShopData);
    // Builds the tabs anew. Safe from within a card's own purchase.
    void RefreshPanel();
    void SetupTab(int typeShop);

private:
    CurrencyView* mGoldView = nullptr;
    Engine::Object* mRectListContainer = nullptr;
    std::vector<ItemShopTab*> mListTab;
    ShopData* mShopData = nullptr;
};

} // namespace Pellbolt::UI
