/*
 * Builds the chest and the body as siblings, so that ShowOpened can switch one off as the other
 * comes on.
 */
#include "screens/main/gifts/PrizeView.h"
#include "screens/main/gifts/ShowRewardPopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

ShowRewardPopup& ShowRewardPopup::Build(Object& object) {
    auto& popup = object.Stretch().Add<ShowRewardPopup>();
    popup.modelChest = &AddFigure(object, "item_chest_SkeletonData", At(0, -180), 1.5f);
    popup.modelChest->SetSkin("skin_1");
    popup.body = &AddGroup(object, "body");
    Object& panel = AddPopup(*popup.body, {.size = {640, 740}, .title = "YOU RECEIVED"}).body;
    popup.mPrize = &PrizeView::Add(panel);
    // The member comes from the base panel, as ShowRewardPopup declares no button of its own.
    popup.btnBack = &AddButton(panel, "btnBack", "Continue", At(0, -262, 340, 108));
    return popup;
}

} // namespace Pellbolt::UI
