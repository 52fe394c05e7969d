/*
 * Builds the gift popup in two layers: a body with the frame, prize and buttons, and the gift box
 * beside it on the outer object. The captions given to the buttons are replaced in Init to suit
 * the gift.
 */
#include "screens/common/Celebration.h"
#include "screens/main/gifts/ChickenRewardPopup.h"
#include "screens/main/gifts/PrizeView.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

ChickenRewardPopup& ChickenRewardPopup::Build(Object& object) {
    auto& popup = object.Add<ChickenRewardPopup>();
    // The player has been tapping away, and the next tap must not throw the gift away.
    AddShade(object.Stretch(), CLEAR);
    popup.body = &AddGroup(object, "body");
    Object& panel = AddPopup(*popup.body, {.size = {640, 820}, .title = "SPECIAL DELIVERY"}).body;
    popup.mPrize = &PrizeView::Add(panel);
    AddFigure(panel, "chicken", At(-170, 440), 0.9f, "walk");

    Object& offer = AddGroup(panel, "Offer", At(0, -236));
    Throb(offer);
    popup.btnClaimX = &AddVideoButton(offer, "btnClaimX", "CLAIM", At(0, 0, 420, 116));
    popup.imgAds = &IconOf(*popup.btnClaimX).Owner();
    AddShine(*popup.btnClaimX);
    popup.btnClaim = &AddLinkButton(panel, "btnClaim", "Claim", At(0, -340, 320, 80));
    // A child of the outer object, because the body is inactive while the box breaks and would
    // hide it too.
    popup.modelChest = &AddFigure(object, "gift_box", At(0, -60), 1.4f);
    return popup;
}

} // namespace Pellbolt::UI
