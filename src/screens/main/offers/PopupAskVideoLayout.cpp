/*
 * Creates the widgets of the offer popup and stores pointers to them for the code that shows and
 * runs it. Build makes the frame first, then the offer's ground, the buttons and the reward reveal
 * inside it. Widgets for the different layouts are made side by side here, and each Init picks the
 * ones to show.
 */
#include "screens/common/Celebration.h"
#include "screens/common/RewardReveal.h"
#include "screens/common/RewardWidgets.h"
#include "screens/main/offers/PopupAskVideo.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

PopupAskVideo& PopupAskVideo::Build(Object& object) {
    auto& popup = object.Add<PopupAskVideo>();
    const Frame frame = AddPopup(object, {.size = {660, 820}, .title = "", .closeButton = "btnBack"});
    popup.mTXTitle = frame.title;
    popup.btnBack = frame.close;
    popup.BuildOffer(frame.body);
    popup.BuildButtons(frame.body);
    popup.mRewardHub = &AddRewardReveal(frame.body, Fill(34, 76, 34, 36));
    return popup;
}

void PopupAskVideo::BuildOffer(Object& body) {
    // Holds the star burst back until the chest's lid is up.
    constexpr float LID_OPENS_AFTER = 0.7f;
    mRectBgClaimCash = &AddPanel(AddGroup(body, "Offer", At(0, 44)), "well", At(0, 0));
    Object& ground = *mRectBgClaimCash;
    mRewardView = &AddRewardView(ground, At(0, 24, 200, 200));
    mTxtNameClaimCash = &AddLabel(ground, "", At(0, 172, 490, 52), NUMBER);
    mTxtClaimCash = &AddLabel(ground, "", At(0, 0, 490, 96), HEADING.Sized(32).Wrapped());

    mBoosterAnimation = &AddFigure(ground, "item_chest_SkeletonData", At(0, -105), 0.75f);
    mBoosterAnimation->SetSkin("skin_2");
    mSpriteIconRdBooster = &AddGroup(ground, "mSpriteIconRdBooster", At(0, 165));
    // The same ring twice: a dark one as the track, and over it the green one, whose fill shrinks
    // as the roulette's time runs out.
    AddPicture(*mSpriteIconRdBooster, "countdown_ring", At(0, 0, 132, 132)).color = INK;
    mSpriteIconQuayTime = &AddPicture(*mSpriteIconRdBooster, "countdown_ring", At(0, 0, 132, 132));
    mSpriteIconQuayTime->color = GREEN;
    mSpriteIconQuayTime->fill = Image::Fill::Anticlockwise;
    Throb(AddIcon(*mSpriteIconRdBooster, "iconRandomBooster", At(0, 0, 92, 92)).Owner());

    // One parent for both effects, so that OnUpdate can hide them together while another panel is
    // on top, without touching which of the two is switched on.
    mEffectGroup = &AddGroup(ground, "mEffectGroup");
    mFxPopupIdle = &AddSparkles(*mEffectGroup, At(0, 40, 480, 320));
    mFxPopupdOpen = &AddStarBurst(*mEffectGroup, At(0, 0), LID_OPENS_AFTER);
}

void PopupAskVideo::BuildButtons(Object& body) {
    constexpr Spot BUTTON = At(0, 0, 300, 112);
    // Wide enough for two buttons of 300 side by side, the most that ShowButtons puts in this row.
    Object& row = AddGrid(body, At(0, -236, 620, BUTTON.size.y));
    mBtnGold = &AddButton(row, "mBtnGold", "", BUTTON, Hue::Gold, "i_gem_1");
    mBtnWatch = &AddVideoButton(row, "mBtnWatch", "", BUTTON);
    mBtnWatchModel = &AddShine(*mBtnWatch);
    mImgIconWatch = &IconOf(*mBtnWatch).Owner();
    // The badge hangs from mBtnWatch, so it moves and hides with that button.
    mObjCy = &AddPanel(mBtnWatch->Owner(), "badge", At(Anchor::TOP_LEFT, 10, -8, 52, 52));
    mTxtCountClaim = &AddLabel(*mObjCy, "", Fill(8), CAPTION.Sized(28));
    mBtnWatchNormal = &AddVideoButton(row, "mBtnWatchNormal", "Free", BUTTON);
    mBtnClaim = &AddButton(row, "mBtnClaim", "", BUTTON);
    AddShine(*mBtnClaim).SetSkin("free_video");
    // Lies in the body and not in the row, so showing it late does not shift the other buttons.
    mBtnNoThanks = &AddLinkButton(body, "mBtnNoThanks", "", At(0, -338, 320, 80));
}

} // namespace Pellbolt::UI
