/*
 * Builds the mine popup: scene and rate on top, the cash in its well, then the playtime and two
 * claim buttons. Only parts that change or react later are stored, so counters keep their label
 * and not their icon.
 */
#include "screens/common/Celebration.h"
#include "screens/main/gifts/TimeRewardPopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

TimeRewardPopup& TimeRewardPopup::Build(Object& object) {
    auto& popup = object.Add<TimeRewardPopup>();
    const Frame frame = AddPopup(object, {.size = {660, 900}, .title = "CASTLE MINE", .closeButton = "btnBack"});
    Object& body = frame.body;
    // The frame makes its own close button, and the base panel's btnBack member is pointed at it.
    popup.btnBack = frame.close;

    AddPicture(body, "mine_scene", At(0, 190));
    AddSparkles(body, At(0, 200, 420, 220));
    popup.txtCashPerMin = &AddCounter(body, "i_coin_1", "", At(8, 16, 280, 56)).label;

    Object& well = AddPanel(body, "well", At(0, -104, 570, 130));
    AddGlow(well, At(0, 0, 540, 130), GOLD.WithAlpha(0.35f));
    popup.txtCurrentCash = &AddIconText(well, "i_coinreward1", "", At(0, 0, 500, 100), NUMBER.Sized(60)).label;
    popup.txtTotalTime = &AddLabel(body, "", At(0, -208, 570, 44), HEADING.Sized(30).Tinted(SKY));

    // White, because its lettering is dark.
    popup.btnClaim = &AddPictureButton(body, "btnClaim", "bubble", At(-176, -326, 220, 110));
    // A label of its own on the picture button, stored so that ShowClaimable can recolour it when
    // the mine becomes claimable or stops being so.
    popup.txtClaim = &AddLabel(popup.btnClaim->Owner(), "CLAIM", Fill(16, 8, 16, 18), SPEECH.Sized(40));
    popup.modelBtnClaim = &AddShine(*popup.btnClaim);
    popup.btnClaimX = &AddVideoButton(body, "btnClaimX", "CLAIM x3", At(122, -329, 330, 116));
    return popup;
}

} // namespace Pellbolt::UI
