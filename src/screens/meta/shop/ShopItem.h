#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class Image;
class Label;
struct Sprite;
} // namespace Engine

namespace Utilities {
class JustButton;
}

namespace Pellbolt {
class InfoItemShopData;
}

namespace Pellbolt::UI {

// A card of the shop: an item's name, picture and price.
class ShopItem : public Engine::Component {
public:
    virtual void Init(InfoItemShopData& item);
    virtual void OnClickBuy();
    void AddBuy();
    // False, with the card marked, once the item has sold out.
    bool CheckStock();

protected:
    static constexpr Engine::Vec2 SMALL_CARD{168, 264};

    // The card with its name on top, its picture in the middle and its button at the foot.
    void BuildCard(Engine::Vec2 size);
    void BuildButton(float width, float x = 0);
    void ShowSoldOut();
    // However the item was paid: at once, or by a video that has ended.
    virtual void OnGranted() { CheckStock(); }

    Engine::Label* txtName = nullptr;
    Engine::Image* imgIcon = nullptr;
    Utilities::JustButton* btnBuy = nullptr;
    Engine::Label* txtCost = nullptr;
    Engine::Image* imgIconCost = nullptr;
    InfoItemShopData* data = nullptr;

private:
    void OnEnabled() override;
    Engine::Routine IEShowVideos();

    Engine::Label* txtVideos = nullptr; // how many are left today, or the wait for the next
};

} // namespace Pellbolt::UI
