#pragma once

#include "engine/tween/Tween.h"
#include "game/state/rewards/RewardInfo.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Image;
class Label;
class Skeleton;
} // namespace Engine

namespace Pellbolt {
class CurrencyView;
class InfoItemShopData;
struct ShopItemDefinition;
} // namespace Pellbolt

namespace Pellbolt::UI {

class PerkChest;
class RewardReveal;

// Opens a chest whose rewards have been granted already, and offers the next one: for gold, a video or a key.
class OpenChestPanel : public PellboltBasePanel {
public:
    static OpenChestPanel& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    // Starts over also while it is open. Without a record it closes.
    void Init(int pIdChest, const std::vector<RewardInfo>& pRewardInfos, InfoItemShopData* pInfoItemShopData);
    // Refused until the rewards have been revealed.
    bool Back() override;

    void RefreshBtnFree();
    void RefreshPanel();
    void SetInfoSlot(int length);
    void CheckEvent(const std::string& event);
    void EndActionOpen();
    // Grants one more of that reward, and shows it.
    void CompleteOpenChest(const RewardInfo& reward);

private:
    // One of several rewards; the icon's parent is its card.
    struct Cell {
        Engine::Image* icon;
        Engine::Label* quantity;
    };

    // A button with the label and icon that tell its price.
    struct Offer {
        Utilities::JustButton* button = nullptr;
        Engine::Label* text = nullptr;
        Engine::Image* icon = nullptr;
    };

    void BuildRewards();
    void BuildOffers();
    void OnStart() override;
    void HandleAnimationStateEvent(const std::string& event) { CheckEvent(event); }
    void TapScreen_OnClick() { Back(); }
    void BtnContinue_Pressed();
    Engine::Routine IEShowEffect();

    // The first shop's record of the item if it fits, or else of its partner. Null when that is missing.
    InfoItemShopData* ItemOrPartner(bool itemFits) const;
    InfoItemShopData* SingleItem() const;
    InfoItemShopData* TenItem() const;
    InfoItemShopData* VideoItem() const;
    void FollowVideoItem();
    Engine::Routine IEUpdateDelay();
    void BuyOne_OnClick();
    void Buy10Box_OnClick();
    void BuyFree_OnClick();
    void ClaimByKey_OnClick();

    CurrencyView* mGoldView = nullptr;
    Engine::Object* mBtns = nullptr;
    Engine::Skeleton* skeltonGraphic = nullptr;
    std::vector<Engine::Object*> mListBone;
    std::string mStrSkin1 = "skin_1";
    std::string mStrSkin2 = "skin_2";
    std::vector<PerkChest*> mListPerkChest;
    Offer mBtnBuyX10;
    Offer mBtnBuyOneX10;
    Offer mBtnBuy;
    Offer mBtnFree;
    Offer mBtnKeyChest1;
    Offer mBtnKeyChest2;
    Utilities::JustButton* mBtnBack = nullptr;
    Engine::Label* mTxtOldPrice = nullptr;
    std::string mEventOpen = "open_action";
    RewardReveal* mRewardHub = nullptr;
    Engine::Object* mObjImgX10 = nullptr;
    std::vector<Cell> mRewardIconx10;
    Engine::Object* mFxPopupdOpen = nullptr;

    const ShopItemDefinition* mItemDefinition = nullptr;
    const ShopItemDefinition* mItemDefinitionLink = nullptr;
    InfoItemShopData* mInfoItemShopData = nullptr;
    InfoItemShopData* mFollowedItem = nullptr;
    std::vector<RewardInfo> mRewardInfos;
    int mIdChest = 0;
    bool isShowText = false;
    Engine::Tween mFade;
    Engine::RoutineHandle mEffectDelay;
    Engine::RoutineHandle mRefreshLoop;
};

} // namespace Pellbolt::UI
