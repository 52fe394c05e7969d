/*
 * Builds the two faces of the chest popup on one object: the title and chest, and a body group
 * with the prize, the claim button and the decline link. It stores pointers to the parts that the
 * popup switches or fills later; texts and icons left blank here get their content in Init.
 */
#include "screens/common/Celebration.h"
#include "screens/common/HeroCard.h"
#include "screens/main/floor_end/MysteryPopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

MysteryPopup& MysteryPopup::Build(Object& object) {
    constexpr float PRIZE_Y = 100;
    auto& popup = object.Add<MysteryPopup>();
    AddShade(object.Stretch(), CLEAR);
    popup.nTitle = AddRibbon(object, "MYSTERY CHEST", At(0, 380, 580, 104), "ribbon_blue").Owner().Parent();
    popup.nTitle->Add<PopIn>();
    popup.modelChest = &AddFigure(object, "item_chest_SkeletonData", At(0, -180), 1.5f);
    popup.modelChest->SetSkin("skin_2");

    popup.body = &AddGroup(object, "body");
    Object& panel = AddPopup(*popup.body, {.size = {640, 820}, .title = "YOU FOUND"}).body;
    AddHalo(panel, At(0, PRIZE_Y + 20, 520, 520));
    popup.iconReward = &AddIcon(panel, {}, At(0, PRIZE_Y + 20, 240, 240));
    Hover(popup.iconReward->Owner());
    const IconText info = AddIconText(panel, "i_coin_1", "", At(0, 0, 560, 76), NUMBER.Sized(56));
    // These addresses outlive the local info because its members are references to the widgets.
    popup.iconInfoGroup = &info.root;
    popup.iconInfo = &info.icon;
    popup.txtInfo = &info.label;

    // Shares the spot of the icon and amount above, as Init shows either this group or those.
    popup.nHero = &AddGroup(panel, "nHero");
    popup.mCard = &AddHeroCard(*popup.nHero, At(0, PRIZE_Y + 30, 220, 220));
    popup.txtName = &AddLabel(*popup.nHero, "", At(0, -50, 540, 64), TITLE.Tinted(GOLD));
    popup.txtRarity = &AddLabel(*popup.nHero, "", At(0, -110, 540, 44), HEADING.Sized(32));

    Object& offer = AddGroup(panel, "Offer", At(0, -236));
    Throb(offer);
    popup.btnClaimX = &AddVideoButton(offer, "btnClaimX", "CLAIM", At(0, 0, 400, 116));
    AddShine(*popup.btnClaimX);
    popup.btnNoThank = &AddLinkButton(panel, "btnNoThank", "No, Thanks", At(0, -340, 320, 80));
    AddStarBurst(*popup.body, At(0, PRIZE_Y));
    return popup;
}

} // namespace Pellbolt::UI
