/*
 * Builds and runs the popup that asks for a rating. The button notes the rating in the game
 * config, opens the store page and closes the popup. The row of stars is coloured separately by
 * onSwipe.
 */
#include "screens/meta/settings/RatePopup.h"

#include "game/state/GameData.h"
#include "game/state/player/GameConfigGroup.h"
#include "screens/meta/settings/Links.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

RatePopup& RatePopup::Build(Object& object) {
    constexpr int STARS = 5;
    auto& popup = object.Add<RatePopup>();
    const Frame frame = AddPopup(object, {.size = {600, 760}, .title = "RATE US", .closeButton = "btnBack"});
    popup.btnBack = frame.close;
    AddGlow(frame.body, At(0, 170, 420, 420));
    AddFigure(frame.body, "knight", At(0, 50), 1.1f, "idle");
    // AddStars gives back the stars, so the row is reached as the parent of the first one. onSwipe
    // walks the children of that row and needs an Image on each.
    popup.mStarGroup = AddStars(frame.body, At(0, -30, 480, 84), STARS, STARS).front()->Owner().Parent();
    AddLabel(frame.body, "Enjoying Pellbolt? A rating helps other heroes find it.", At(0, -140, 500, 100), BODY);
    popup.mBtnRate = &AddButton(frame.body, "mBtnRate", "Rate", At(Anchor::BOTTOM, 0, 100, 300, 104));
    return popup;
}

void RatePopup::OnStart() {
    mBtnRate->onClick.Add(this, &RatePopup::BtnRate_Pressed);
}

void RatePopup::BtnRate_Pressed() {
    GameData::Instance()->GameConfigGroup().Rate();
    Links::Instance().OpenStorePage();
    Close();
}

void RatePopup::onSwipe(float value) {
    const int count = mStarGroup->ChildCount();
    // last is an index and is itself lit. With five stars, 0.4 gives 2 and lights the first three,
    // while 0 leaves the first one lit.
    const long last = std::lrint(static_cast<float>(count) * value);
    for (int i = 0; i < count; ++i)
        mStarGroup->Child(i).Get<Image>()->color = i <= last ? mActiveStarColor : mInactiveStarColor;
}

} // namespace Pellbolt::UI
