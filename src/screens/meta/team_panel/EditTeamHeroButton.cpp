/*
 * Draws one hero's cell in the team carousel and reports it to the panel when it is chosen. Build
 * makes the parts, and Init ties the cell to a panel and a hero. A press and coming to rest in the
 * middle both end in BtnChoice_Pressed, which marks the cell and calls EditTeamPanel::Choice.
 */
#include "screens/meta/team_panel/EditTeamHeroButton.h"

#include "game/state/heroes/HeroData.h"
#include "screens/common/HeroCard.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/team_panel/EditTeamPanel.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

EditTeamHeroButton& EditTeamHeroButton::Build(Object& object) {
    constexpr float SIDE = 180;
    auto& cell = object.Add<EditTeamHeroButton>();
    object.SetSize({PITCH, SIDE});
    // The face is 180 - 16 = 164 units square, as wide as PITCH, while the avatar on it takes the
    // full 180 and overlaps the edge by 8 on each side.
    cell.mBtnChoice = &AddPictureButton(object, "mBtnChoice", "card", At(0, 0, SIDE - 16, SIDE - 16));
    Object& face = cell.mBtnChoice->Owner();
    cell.mTxtLocked = &AddLabel(face, "Locked", Fill(16), HEADING.Tinted(MUTED)).Owner();
    cell.mImgAvatar = &AddHeroCard(face, At(0, 0, SIDE, SIDE));
    // A child of the avatar, so it can be seen only while the avatar is shown.
    cell.mImgCheckMask = &AddSelection(cell.mImgAvatar->Owner());
    cell.mImgEquiped = &AddTick(face);
    return cell;
}

void EditTeamHeroButton::OnStart() {
    mBtnChoice->onClick.Add(this, &EditTeamHeroButton::BtnChoice_Pressed);
}

void EditTeamHeroButton::Refresh() {
    HideCheckMask();
    mTxtLocked->SetActive(true);
    mImgAvatar->SetActive(false);
    mImgEquiped->SetActive(false);
    mBtnChoice->GreyOn();
}

void EditTeamHeroButton::Init(EditTeamPanel& panel, Pellbolt::HeroData& heroData) {
    mEditTeamPanel = &panel;
    mHeroData = &heroData;
    HideCheckMask();
    mImgEquiped->SetActive(heroData.IsEquiped());
    mBtnChoice->GreyOff();
    mTxtLocked->SetActive(false);
    mImgAvatar->SetActive(true);
    mImgAvatar->Show(heroData);
}

void EditTeamHeroButton::ShowCheckMask() {
    mImgCheckMask->SetActive(true);
}

void EditTeamHeroButton::HideCheckMask() {
    mImgCheckMask->SetActive(false);
}

void EditTeamHeroButton::OnCentred() {
    // A cell that passes the middle while the carousel still moves must not choose itself, since
    // each new choice starts another focus. The panel pointer needs no check: Init sets it
    // together with the hero.
    if (mHeroData && !mEditTeamPanel->ScrollMoving())
        BtnChoice_Pressed();
}

void EditTeamHeroButton::BtnChoice_Pressed() {
    if (!mHeroData)
        return;
    ShowCheckMask();
    mEditTeamPanel->Choice(*this);
}

} // namespace Pellbolt::UI
