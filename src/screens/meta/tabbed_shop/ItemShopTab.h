#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class Label;
}

namespace Pellbolt {
class InfoItemShopData;
}

namespace Pellbolt::UI {

class ItemShop;
class RowItemShop;

// The items of one kind under their title: packs one to a row, all others two.
class ItemShopTab : public Engine::Component {
public:
    static ItemShopTab& Build(Engine::Object& object);

    void SetInfo(int pType, const std::vector<InfoItemShopData*>& pListInfoItem);
    void Refresh();

private:
    Engine::Object* mRectItemsContainer = nullptr;
    Engine::Label* mTxtTitle = nullptr;
    std::vector<RowItemShop*> mListRowItem;
    std::vector<ItemShop*> mListItemPack;
};

} // namespace Pellbolt::UI
