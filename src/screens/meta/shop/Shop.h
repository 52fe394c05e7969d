#pragma once

#include "screens/common/TabbedPage.h"

namespace Pellbolt::UI {

class ShopGroup;

// The shop that the tabs lead to: offers, treasure, gems and the heroes of the day.
class Shop : public TabbedPage {
public:
    static Shop& Build(Engine::Object& object);

    // Fills the shelves, once and for good.
    void Init() override;

private:
    ShopGroup* GroupFor(int typeGroup) const;

    ShopGroup* specialOfferGroup = nullptr;
    ShopGroup* treasureGroup = nullptr;
    ShopGroup* gemGroup = nullptr;
    ShopGroup* heroGroup = nullptr;
};

} // namespace Pellbolt::UI
