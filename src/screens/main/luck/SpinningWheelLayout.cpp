/*
 * Builds the lucky wheel's panel and fills the pointers with which the rest of the class turns the
 * disc and shows the result. The wheel is nested so that its parts move separately: the disc
 * rotates inside a group that shakes as a whole, and the pointer swings on a hinge of its own.
 * That group has to exist before BuildDisc, which hangs the disc on it.
 */
#include "screens/common/Celebration.h"
#include "screens/main/luck/SpinningWheel.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr float WHEEL_Y = 30;
constexpr float SECTOR_ICON_SCALE = 0.8f;

} // namespace

SpinningWheel& SpinningWheel::Build(Object& object) {
    auto& wheel = object.Add<SpinningWheel>();
    wheel.sprCoin = Sprites::Get("daily_1");
    wheel.sprGem = Sprites::Get("daily_2");
    // A brisk start, and a long crawl past the last few pegs.
    wheel.mAnimWheelCurve = {{0, 0}, {0.1f, 0.143f, Ease::InQuad}, {1, 1, Ease::OutCubic}};

    Object& body = AddGroup(object.Stretch(), "Body", At(0, 0, 700, 1140));
    AddShade(body, CLEAR);
    body.Add<PopIn>();
    AddSunburst(body, At(0, WHEEL_Y, 1100, 1100), GOLD.WithAlpha(0.35f));
    AddPicture(body, "wheel_stand", At(0, WHEEL_Y - 340));
    AddRibbon(body, "LUCKY WHEEL", At(0, 480, 500, 104));
    wheel.btnBack = &AddRoundButton(body, "btnBack", "icon_close", At(300, 486, 88, 88), Hue::Red);

    // The axle holds the place on the panel, so mSpiningWheel can rest at zero: Turn overwrites
    // its local position to shake it, and Stop sets it back to zero.
    wheel.mSpiningWheel = &AddGroup(AddGroup(body, "Axle", At(0, WHEEL_Y)), "mSpiningWheel", At(0, 0));
    wheel.BuildDisc();
    // Belongs to the shaking group and not to the disc, so the frame trembles with the wheel but
    // does not rotate.
    wheel.mAnimWheel = &AddFigure(*wheel.mSpiningWheel, "wheel_frame", At(0, 0));
    // Mirrored, so that the pointer gives way in the direction in which the pegs travel.
    Object& hinge = AddGroup(*wheel.mSpiningWheel, "Hinge", At(0, 338));
    hinge.SetScale(WithX(hinge.Scale(), -1));
    wheel.mPointer = &AddGroup(hinge, "mPointer", At(0, 0));
    // Placed below the origin of its group, so that the pointer swings about a point above its
    // middle.
    AddPicture(*wheel.mPointer, "wheel_pointer", At(0, -22));

    Object& offer = AddGroup(body, "Offer", At(0, -490));
    Throb(offer);
    wheel.mBtnSpin = &AddButton(offer, "mBtnSpin", "SPIN", At(0, 0, 380, 124), Hue::Green, "icon_video");
    wheel.imgAds = &IconOf(*wheel.mBtnSpin).Owner();
    wheel.BuildResult();
    return wheel;
}

void SpinningWheel::BuildDisc() {
    mContent = &AddGroup(*mSpiningWheel, "mContent", At(0, 0));
    AddPicture(*mContent, "wheel_disc", At(0, 0));
    for (int index = 0; index < SECTORS; ++index) {
        Object& sector = AddGroup(*mContent, "Sector", At(0, 0));
        // Everything in a sector is laid out along the vertical axis, and the group's rotation
        // carries it round: index 2 lands at 120 degrees. The three lists grow together, so an
        // index means the same sector in each.
        sector.SetRotation(static_cast<float>(index) * SECTOR_DEGREES);
        mListImgLight.push_back(&AddPicture(sector, "wheel_light", At(0, 150)));
        mListImgIcon.push_back(&AddIcon(sector, {}, At(0, 208)));
        mListImgIcon.back()->Owner().SetScale(SECTOR_ICON_SCALE);
        mListTxtValue.push_back(&AddLabel(sector, "", At(0, 130, 124, 46), HEADING.Sized(34)));
    }
}

void SpinningWheel::BuildResult() {
    Object& result = AddGroup(Owner(), "Result", At(0, WHEEL_Y));
    AddPicture(result, "disc", At(0, 0, 590, 590)).color = SHADE;
    AddHalo(result, At(0, 30, 600, 600));
    mImgIconReward = &AddIcon(result, {}, At(0, 40, 240, 240));
    const IconText value = AddIconText(result, "i_coin_1", "", At(0, -140, 460, 76), NUMBER.Sized(56));
    mImgIcon = &value.icon;
    txtValue = &value.label;
    AddConfetti(result, At(0, 0));
}

} // namespace Pellbolt::UI
