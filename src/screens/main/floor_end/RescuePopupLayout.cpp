/*
 * Lays out the rescue popup, with the hero, a speech bubble, the name and two buttons, and hands
 * the popup pointers to what it fills, hides or listens to.
 */
#include "screens/common/Celebration.h"
#include "screens/common/HeroModel.h"
#include "screens/main/floor_end/RescuePopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

RescuePopup& RescuePopup::Build(Object& object) {
    auto& popup = object.Add<RescuePopup>();
    Object& body = AddPopup(object, {.size = {640, 920}, .title = "HERO RESCUED!", .catchTouches = true}).body;
    AddHalo(body, At(0, 70, 580, 580), SKY);
    popup.anim = &AddHeroOnPedestal(body, At(0, -80), 1.45f);
    AddLabel(AddBubble(body, At(0, 325, 480, 76)), "Thank you! May I join you?", Fill(20, 6, 20, 12), SPEECH);
    popup.txtName = &AddLabel(body, "", At(0, -192, 500, 60), TITLE.Tinted(GOLD));

    Object& offer = AddGroup(body, "Offer", At(0, -292));
    Throb(offer);
    popup.btnRescue = &AddVideoButton(offer, "btnRescue", "RESCUE", At(0, 0, 400, 116));
    // Only the button's icon, so that a free rescue can hide it and keep the button itself.
    popup.imgAds = &IconOf(*popup.btnRescue).Owner();
    AddShine(*popup.btnRescue);
    popup.btnNoThanks = &AddLinkButton(body, "btnNoThanks", "No, Thanks", At(0, -394, 320, 80));
    return popup;
}

} // namespace Pellbolt::UI
