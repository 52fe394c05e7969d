#pragma once

#include "screens/meta/shop/ShopItem.h"

namespace Pellbolt {
class HeroData;
struct RefreshShopItem;
} // namespace Pellbolt

namespace Pellbolt::UI {

// The hero of one rarity that is on sale today.
class HeroItem : public ShopItem {
public:
    static void Build(Engine::Object& object);

    void Init(InfoItemShopData& item) override;
    // Its place on the shelf is what the save remembers as sold out.
    void SetPosition();
    void Reload(const RefreshShopItem& /*event*/) { Init(*data); }

private:
    void OnGranted() override;

    Engine::Image* imgBg = nullptr;
    Engine::Image* imgKhung = nullptr; // the frame
    HeroData* heroData = nullptr;
    int position = 0;
};

} // namespace Pellbolt::UI
