/*
 * Builds the hero scene and the chest scene of the popup as two separate groups, so that the show
 * can switch from one to the other by toggling a single object each. Texts that depend on the hero
 * stay blank; the popup's own code fills, hides and animates the parts through the stored
 * pointers.
 */
#include "screens/common/Celebration.h"
#include "screens/common/HeroCard.h"
#include "screens/common/HeroModel.h"
#include "screens/common/MoveTooltip.h"
#include "screens/common/RankBar.h"
#include "screens/main/floor_end/RewardHeroPopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr Color RARITY_PURPLE = Color::Rgb(0x7a35d6);

} // namespace

RewardHeroPopup& RewardHeroPopup::Build(Object& object) {
    constexpr float SKILL_Y = -350;
    auto& popup = object.Add<RewardHeroPopup>();
    AddShade(object.Stretch());
    Object& group = AddGroup(object, "mGroupHero");
    popup.mGroupHero = &group;

    // Halo and confetti share this group, so one switch turns on the whole glow.
    popup.imgHoly = &AddGroup(group, "imgHoly", At(0, 190));
    AddHalo(*popup.imgHoly, At(0, 0, 900, 900));
    AddConfetti(*popup.imgHoly, At(0, 100));
    popup.anim = &AddHeroOnPedestal(group, At(0, 10), 1.3f);
    popup.txtLabel = &AddRibbon(group, "", At(0, 560, 580, 104));
    popup.txtLabel->Owner().Parent()->Add<PopIn>();
    popup.mTxtHeroName = &AddLabel(group, "", At(0, -108, 560, 70), TITLE.Sized(56).Tinted(GOLD));
    popup.mRankBar = &AddRankBar(group, At(0, -205));
    popup.mRankBar->Owner().Add<PopIn>();

    popup.btnSkill =
        &AddPictureButton(group, "btnSkill", "move_1_1", At(-MoveTooltip::MOVE_SPACING, SKILL_Y, 128, 128));
    // The same image that the button shows, so Init changes the button's picture by setting its
    // sprite.
    popup.imgSkill = popup.btnSkill->img();
    popup.txtSkillLabel = &AddLabel(group, "", At(90, SKILL_Y, 340, 110), HEADING.Sized(40).Wrapped().Left());
    popup.btnContinue = &AddButton(group, "btnContinue", "Continue", At(0, -530, 380, 116));
    popup.imgTooltip = &AddMoveTooltip(group, SKILL_Y + 64);
    popup.BuildChest();
    return popup;
}

// Needs the component to be attached already, since it builds under Owner().
void RewardHeroPopup::BuildChest() {
    groupChest = &AddGroup(Owner(), "groupChest");
    // Centred at 142, the height at which the card ends its rise.
    imgHolyChest = &AddHalo(*groupChest, At(0, 142, 760, 760));
    mChestModel = &AddFigure(*groupChest, "item_chest_SkeletonData", At(0, -380), 1.3f);
    mChestModel->SetSkin("skin_2");
    mCard = &AddHeroCard(*groupChest, At(0, 0, 240, 240));
    mCardTexts = &AddGroup(*groupChest, "CardTexts", At(0, 370));
    mCardTexts->Add<PopIn>();
    txtName = &AddLabel(*mCardTexts, "", At(0, 40, 560, 76), TITLE.Sized(60).Tinted(GOLD));
    txtRarity = &AddLabel(AddPanel(*mCardTexts, "bubble", At(0, -42, 360, 68)), "", Fill(16, 4, 16, 10),
                          BODY.Tinted(RARITY_PURPLE));
}

} // namespace Pellbolt::UI
