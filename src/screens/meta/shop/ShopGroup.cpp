#include "screens/meta/shop/ShopGroup.h"

#include "game/state/GameData.h"
#include "game/state/shop/ShopNewData.h"
#include "screens/meta/shop/ShopWidgets.h"
#include "toolkit/pools/ComponentExtension.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

ShopGroup& ShopGroup::Add(Object& list, const std::string& title, int columns, const Template& view) {
    auto& group = list.AddChild(title).Add<ShopGroup>();
    group.content = &AddShelf(group.Owner(), title, columns).content;
    Object& first = group.content->Spawn("ShopItem", view);
    first.SetActive(false);
    group.listItem = {first.Get<ShopItem>()};
    return group;
}

void ShopGroup::AddCountdown() {
    txtTime =
        &AddLabel(Owner().Child(0), "", At(Anchor::RIGHT, -176, 2, 256, 40), CAPTION.Sized(22).Tinted(GOLD).Right());
}

void ShopGroup::AddItem(InfoItemShopData& item) {
    ShopItem& view = Utilities::ComponentExtension::Obtain(listItem, *content);
    view.Init(item);
    view.AddBuy();
}

void ShopGroup::CheckActive() {
    SetActive(std::ranges::any_of(listItem, &ShopItem::IsActive));
    FitShelf(*content);
}

void ShopGroup::OnUpdate() {
    if (txtTime)
        txtTime->text = "REFRESH IN " + GameData::Instance()->ShopNewGroup().GetTimeRefresh();
}

} // namespace Pellbolt::UI
