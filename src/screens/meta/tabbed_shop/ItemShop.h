#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Utilities {
class JustButton;
}

namespace Pellbolt {
class InfoItemShopData;
}

namespace Pellbolt::UI {

class RewardInfoView;

// A card of the tabbed shop: an item's rewards, description and countdowns, and the button that buys it.
class ItemShop : public Engine::Component {
public:
    // Half as wide as the shelf, and all of it.
    static ItemShop& Build(Engine::Object& object);
    static ItemShop& BuildPack(Engine::Object& object);

    // Without an item the card hides and follows none.
    void SetInfo(InfoItemShopData* item);
    void RefreshItem();
    void RefreshOnBuyItem();
    void ButtonBuy_Click();

private:
    void BuildCard(std::string_view sprite, float width);
    void OnEnabled() override;
    void OnStart() override;
    void StopListening();
    void ShowRewards();
    void ShowPrice();
    void ShowCountdown();
    Engine::Routine IECountDown();

    Engine::Object* mRectItemsContainer = nullptr;
    Utilities::JustButton* mBtnBuy = nullptr;
    Engine::Label* mTxtBtnBuy = nullptr;
    Engine::Image* mImgBtnBuy = nullptr; // a gem, a film or a key
    Engine::Label* mTxtContent = nullptr;
    Engine::Label* mTxtCountTime = nullptr;
    Engine::Label* mTxtOldPrice = nullptr;
    std::vector<RewardInfoView*> mListInfoItemShop;
    Engine::Label* mTxtCountClaim = nullptr;
    Engine::Object* mObjCy = nullptr; // the badge that holds it
    InfoItemShopData* mInfoItemShopData = nullptr;
};

} // namespace Pellbolt::UI
