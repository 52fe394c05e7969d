/*
 * Builds the income panel and hands it the briefcase, the label and the two buttons that its
 * methods work on.
 */
#include "screens/common/Celebration.h"
#include "screens/main/gifts/EconomyPanel.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

EconomyPanel& EconomyPanel::Build(Object& object) {
    auto& panel = object.Add<EconomyPanel>();
    Object& body = AddPopup(object, {.size = {640, 820}, .title = "INCOME", .catchTouches = true}).body;
    AddHalo(body, At(0, 120, 520, 520));
    panel.mBriefcaseAnimation = &AddFigure(body, "briefcase", At(0, 0), 1.3f);
    // Init writes two lines here, the amount and the invitation below it, so the box needs height
    // for both.
    panel.mTxtClaimCash = &AddLabel(body, "", At(0, -100, 560, 120), HEADING.Sized(40).Wrapped());
    panel.mBtnClaimXn = &AddVideoButton(body, "mBtnClaimXn", "CLAIM MORE", At(0, -236, 440, 116));
    AddShine(*panel.mBtnClaimXn);
    panel.mBtnClaim = &AddLinkButton(body, "mBtnClaim", "Claim", At(0, -340, 320, 80));
    return panel;
}

} // namespace Pellbolt::UI
