#include "screens/meta/shop/ShopWidgets.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

constexpr float TITLE_HEIGHT = 60;
constexpr float CARD_GAP = 8;
constexpr float STRIKE_DEGREES = 10;

} // namespace

Shelf AddShelf(Object& root, std::string title, int columns) {
    root.SetSize({SHELF_WIDTH, 0});
    root.Add<GridLayout>(GridLayout::COLUMN, Vec2{0, CARD_GAP}).fitHeight = true;
    Object& banner = AddPanel(root, "shop_banner", At(0, 0, SHELF_WIDTH, TITLE_HEIGHT));
    Object& content = AddGrid(root, At(0, 0, SHELF_WIDTH, 0), columns, CARD_GAP);
    content.Get<GridLayout>()->fitHeight = true;
    return {AddLabel(banner, std::move(title), Fill(48, 2, 310, 6), HEADING.Sized(32).Left()), content};
}

void FitShelf(Object& content) {
    content.Get<GridLayout>()->Arrange();
    content.Parent()->Get<GridLayout>()->Arrange();
}

Utilities::PriceTMPButton& AddBuyButton(Object& card, std::string name, float width, float x) {
    return AddPriceButton(card, std::move(name), "", "i_gem_1", At(Anchor::BOTTOM, x, 54, width, 84));
}

void SetButtonLook(Utilities::JustButton& button, bool enabled, Hue hue) {
    button.SetEnable(enabled);
    if (enabled)
        button.img()->sprite = Sprites::Get(SpriteName("button", hue));
}

Label& AddOldPrice(Object& parent, const Spot& spot) {
    Label& price = AddLabel(parent, "", spot, CAPTION.Sized(28));
    Image& strike = AddPicture(price.Owner(), {}, Across(Anchor::CENTER, 0, 4));
    strike.color = RED;
    strike.Owner().SetRotation(STRIKE_DEGREES);
    return price;
}

} // namespace Pellbolt::UI
