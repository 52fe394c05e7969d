/*
 * Builds the victory popup: halo, crest and confetti hang from the outer object, while the floor,
 * the prizes and the buttons sit in the framed body. Parts that change later are stored in the
 * popup's members. The floor and amount labels are created empty and get their text in Init.
 */
#include "screens/common/Celebration.h"
#include "screens/main/floor_end/FloorStrip.h"
#include "screens/main/floor_end/VictoryPopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

VictoryPopup& VictoryPopup::Build(Object& object) {
    // Halo and confetti are placed from this height too, the halo 30 lower at 430, so the three
    // move together.
    constexpr float CREST_Y = 460;
    auto& popup = object.Add<VictoryPopup>();
    AddHalo(object, At(0, CREST_Y - 30, 820, 820));
    Object& crest =
        AddPanel(AddGroup(object, "Crest", At(0, CREST_Y)).Add<PopIn>().Owner(), "victory_crest", At(0, 20));
    Hover(crest);
    Object& body = AddPopup(object, {.size = {660, 760}, .title = "VICTORY!", .catchTouches = true}).body;

    popup.mTxtFloor = &AddLabel(body, "", At(0, 278, 400, 48), HEADING.Tinted(SKY));
    popup.mStrip = &body.Spawn("FloorStrip", &FloorStrip::Build);
    At(20, 148).ApplyTo(popup.mStrip->Owner()).SetScale(0.96f);

    Object& well = AddPanel(body, "well", At(0, -4, 570, 170));
    AddGlow(well, At(0, 0, 540, 170), GOLD.WithAlpha(0.35f));
    AddSparkles(well, At(0, 0, 520, 130));
    Object& row = AddGrid(well, Fill(), GridLayout::ROW, 24);
    const IconText cash = AddIconText(row, "i_coinreward1", "", At(0, 0, 330, 104), NUMBER.Sized(60));
    // The IconText is a local, but its members refer to objects in the scene, so these addresses
    // stay good after Build returns.
    popup.mCashGroup = &cash.root;
    popup.mTxtInfo = &cash.label;
    const IconText gold = AddIconText(row, "i_gemreward1", "", At(0, 0, 190, 84), TITLE);
    popup.mGoldGroup = &gold.root;
    popup.mTxtGemInfo = &gold.label;

    Object& offer = AddGroup(body, "Offer", At(0, -182));
    Throb(offer);
    popup.mBtnClaimX5 = &AddVideoButton(offer, "mBtnClaimX5", "CLAIM x3", At(0, 0, 420, 124));
    // Kept apart from its button so that the first floor can hide the video icon and still show
    // the button.
    popup.mImgAds = &IconOf(*popup.mBtnClaimX5).Owner();
    AddShine(*popup.mBtnClaimX5);
    popup.mBtnClaim = &AddLinkButton(body, "mBtnClaim", "Claim", At(0, -298, 320, 84));
    AddConfetti(object, At(0, CREST_Y));
    return popup;
}

} // namespace Pellbolt::UI
