/*
 * Builds the chest screen's objects and fills the pointers that the rest of the panel works with.
 * Build lays down the backdrop, the screen-wide back button and the chest with its anchors, then
 * leaves the prizes to BuildRewards and the price buttons to BuildOffers. Several buttons share
 * one place, and the panel's refresh decides which of them is seen.
 */
#include "game/state/constants/IDs.h"
#include "screens/common/Balances.h"
#include "screens/common/Celebration.h"
#include "screens/common/RewardReveal.h"
#include "screens/meta/chest/OpenChestPanel.h"
#include "screens/meta/chest/PerkChest.h"
#include "screens/meta/shop/Purchase.h"
#include "screens/meta/shop/ShopWidgets.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

// Sets the number of reward cards and, with one added, the number of anchors, so both follow a
// change here.
constexpr int MOST_REWARDS = 10;
constexpr Spot STAGE = At(0, 110, 672, 820);
constexpr Spot CHEST = At(0, -70);

PerkChest& BuildPerkChest(Object& object) {
    auto& view = object.Add<PerkChest>();
    view.mImgRace = &AddIcon(object, "rarity_bg_1", At(0, 0, 96, 96));
    view.mImgIcon = &AddIcon(object, "icon_perk", At(0, 0, 80, 80));
    return view;
}

} // namespace

OpenChestPanel& OpenChestPanel::Build(Object& object) {
    auto& panel = object.Stretch().Add<OpenChestPanel>();
    AddBackdrop(object);
    panel.mBtnBack = &AddPictureButton(object, "mBtnBack", {}, Fill());
    panel.mGoldView = &AddCurrencyView(object, IDs::CURRENCY_GOLD, At(Anchor::TOP, 128, -50, 224, 56));

    AddGlow(object, At(0, 70, 760, 760), GOLD.WithAlpha(0.5f));
    panel.skeltonGraphic = &AddFigure(object, "item_chest_SkeletonData", CHEST, 1.6f);
    // The loop includes its upper bound and makes eleven anchors: index 0 for a reward that comes
    // alone and 1 to 10 for a full set. SetInfoSlot relies on this order.
    for (int i = 0; i <= MOST_REWARDS; ++i)
        panel.mListBone.push_back(&AddGroup(object, "Anchor", CHEST));
    panel.mListPerkChest = {&panel.mListBone.front()->Spawn("PerkChest", &BuildPerkChest)};

    panel.BuildRewards();
    panel.BuildOffers();
    return panel;
}

void OpenChestPanel::BuildRewards() {
    mRewardHub = &AddRewardReveal(Owner(), STAGE);
    // The offers stand beneath the stage, so the prize has it all to itself.
    mRewardHub->mPrize->SetOffset(WithY(mRewardHub->mPrize->Offset(), -60));
    // A tap on the rewards closes the screen like any other.
    mRewardHub->mRewardBackground->catchesPointer = false;

    // Ten cards in three columns make four rows. They need 3 × 192 + 2 × 14 = 604 of the stage's
    // 672 in width and 4 × 180 + 3 × 14 = 762 of its 820 in height.
    mObjImgX10 = &AddGrid(Owner(), STAGE, 3, 14);
    for (int i = 0; i < MOST_REWARDS; ++i) {
        Object& card = AddPanel(*mObjImgX10, "card", At(0, 0, 192, 180));
        card.Add<PopIn>();
        // The icon must stay a direct child of its card, because EndActionOpen shows or hides the
        // card through the icon's parent.
        mRewardIconx10.push_back(
            {&AddIcon(card, {}, At(0, 20, 116, 116)), &AddLabel(card, "", At(0, -56, 170, 40), HEADING.Sized(30))});
    }

    mFxPopupdOpen = &AddGroup(Owner(), "mFxPopupdOpen", STAGE);
    AddStarBurst(*mFxPopupdOpen, At(0, 0));
    AddSparkles(*mFxPopupdOpen, Fill());
}

void OpenChestPanel::BuildOffers() {
    // Left and right are 316 wide with centres 336 apart, which leaves a gap of 20 between them.
    // Buttons with the same spot lie on top of each other, so RefreshBtnFree must not show two of
    // them together.
    constexpr float Y = -420;
    constexpr Spot LEFT = At(-168, Y, 316, 136);
    constexpr Spot RIGHT = At(168, Y, 316, 136);
    constexpr Spot MIDDLE = At(0, Y, 316, 136);
    mBtns = &AddGroup(Owner(), "mBtns");
    // Each offer starts with the gem icon; the video and key offers replace it below. The returned
    // pointers refer to parts of the button, which belongs to mBtns.
    const auto addOffer = [this](std::string name, std::string text, const Spot& spot, Hue hue) {
        auto& button = AddPriceButton(*mBtns, std::move(name), std::move(text), "i_gem_1", spot, hue);
        return Offer{&button, button.labelTMPCost(), button.imgCurrency()};
    };
    mBtnBuy = addOffer("mBtnBuy", "OPEN ANOTHER", LEFT, Hue::Gold);
    mBtnFree = addOffer("mBtnFree", "OPEN ANOTHER", RIGHT, Hue::Blue);
    mBtnFree.icon->sprite = Sprites::Get("icon_video");
    mBtnBuyOneX10 = addOffer("mBtnBuyOneX10", "OPEN ANOTHER", LEFT, Hue::Gold);
    mBtnBuyX10 = addOffer("mBtnBuyX10", "OPEN TEN", RIGHT, Hue::Gold);
    // As a child of the ten-pack button, the old price appears and disappears with it and needs no
    // switching of its own.
    mTxtOldPrice = &AddOldPrice(mBtnBuyX10.button->Owner(), At(108, -12, 64, 36));
    mBtnKeyChest1 = addOffer("mBtnKeyChest1", "USE A KEY", MIDDLE, Hue::Green);
    mBtnKeyChest1.icon->sprite = KeyIcon(IDs::CHEST_TYPE_1);
    mBtnKeyChest2 = addOffer("mBtnKeyChest2", "USE A KEY", MIDDLE, Hue::Green);
    mBtnKeyChest2.icon->sprite = KeyIcon(IDs::CHEST_TYPE_2);
    Throb(AddLabel(*mBtns, "Tap to close", At(0, -600, 400, 50), HEADING.Tinted(MUTED)).Owner());
}

} // namespace Pellbolt::UI
