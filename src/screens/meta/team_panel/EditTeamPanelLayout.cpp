/*
 * Builds the team panel's page from top to bottom: the hero on a pedestal with a name ribbon, the
 * fatality info, the carousel, the unlock hint and the buttons. It stores the pointers that the
 * panel's other methods use unchecked, so Build has to finish before Init is called. What is
 * visible is decided later, in RefreshButtons.
 */
#include "screens/common/Celebration.h"
#include "screens/common/HeroModel.h"
#include "screens/meta/evolve/EffectBtnVideo.h"
#include "screens/meta/hero_widgets/FatalityInfo.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/team_panel/EditTeamHeroButton.h"
#include "screens/meta/team_panel/EditTeamPanel.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

EditTeamPanel& EditTeamPanel::Build(Object& object) {
    auto& panel = object.Add<EditTeamPanel>();
    const Frame frame = AddHeroPage(object, "TEAM");
    Object& body = frame.body;
    panel.btnBack = frame.close;

    AddHalo(body, At(0, 270, 640, 640), SKY);
    panel.mModel = &AddHeroOnPedestal(body, At(0, 80), 1.5f);
    panel.mTxtName = &AddRibbon(body, "", At(0, 570, 480, 104));
    panel.mFatalityInfo = &body.Spawn("FatalityInfo", &FatalityInfo::Build);
    // Only the height is replaced; the sideways offset that FatalityInfo::Build chose is kept.
    panel.mFatalityInfo->Owner().SetOffset(WithY(panel.mFatalityInfo->Owner().Offset(), -90));

    panel.mCarousel = &Carousel::Add(body, At(0, -300, 690, 240), EditTeamHeroButton::PITCH, 0);
    // The first cell of the pool, which Init frees before it fills the carousel.
    panel.mEditTeamHeroButtons = {&panel.mCarousel->Content().Spawn("Hero", &EditTeamHeroButton::Build)};

    // The width of 400 is only a start, as ShowUnlockHint fits it to each text.
    panel.mImgUnlockDescription = &AddPanel(body, "pill", At(0, -490, 400, 64));
    panel.mTxtUnlockDescription = &AddLabel(*panel.mImgUnlockDescription, "", Fill(20, 0, 20, 0), CAPTION.Sized(28));
    panel.BuildButtons(body);
    return panel;
}

void EditTeamPanel::BuildButtons(Object& body) {
    // All the buttons and the "Fighting" sign share this height and overlap, which works because
    // RefreshButtons shows one state at a time. The two unlock buttons may appear together:
    // centred at -165 and 165 and 300 wide, they leave 30 between them.
    constexpr float Y = -620;
    mBtnSwitch = &AddButton(body, "mBtnSwitch", "Switch", At(0, Y, 380, 124), Hue::Green, "icon_swap");
    auto& gold = AddPriceButton(body, "mBtnGold", "Unlock", "i_gem_1", At(-165, Y, 300, 124));
    mBtnGold = &gold;
    mTxtGoldCost = gold.labelTMPCost();
    mBtnFree = &AddVideoButton(body, "mBtnFree", "Free", At(165, Y, 300, 124));
    EffectBtnVideo::Add(mBtnFree->Owner());
    mBtnFighting = &AddPanel(body, "pill", At(0, Y, 380, 96));
    AddIconText(*mBtnFighting, "icon_battle", "Fighting", Across(Anchor::CENTER, 0, 64, 20), HEADING.Tinted(GREEN));
}

} // namespace Pellbolt::UI
