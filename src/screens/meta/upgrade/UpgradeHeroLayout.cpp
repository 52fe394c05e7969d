/*
 * Lays out the upgrade panel and hands its widgets to the members that the other methods use.
 * Build has to run before those methods, since the members start as null and are used without a
 * check. It makes the popup, fills the body through three helpers, and puts the touch shade and
 * the tutorial mask on the root object instead. The labels for a hero's values begin empty,
 * because ShowInfo and InitStat write them once a hero is chosen.
 */
#include "screens/common/Celebration.h"
#include "screens/common/HeroModel.h"
#include "screens/common/MoveTooltip.h"
#include "screens/common/RankBar.h"
#include "screens/meta/upgrade/UpgradeHero.h"
#include "theme/Theme.h"
#include "toolkit/tutorial/HoledLayerMask.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

// The hero and both effects share this height, so they move together if it changes. The stage
// reaches from 282 - 210 = 72 to 492, which puts the feet 88 above its lower edge.
constexpr float FEET_Y = 160;
constexpr float MOVES_Y = -290;
constexpr float MOVE_SIZE = 120;

// The labels of the value now and at the next level.
std::pair<Label*, Label*> AddStat(Object& body, std::string_view icon, std::string name, float y) {
    Object& row = AddPanel(body, "well", At(0, y, 580, 72));
    AddIcon(row, icon, At(-246, 0, 60, 60));
    AddLabel(row, std::move(name), At(-152, 0, 100, 44), HEADING.Sized(30).Tinted(MUTED).Left());
    AddIcon(row, "icon_arrow", At(84, 0, 48, 48));
    // The order of the pair has to match the std::tie calls in Build. The current value ends at
    // -26 + 70 = 44 and the next one starts at 196 - 72 = 124, so both keep 40 from the arrow's
    // middle at 84.
    return {&AddLabel(row, "", At(-26, 0, 140, 50), HEADING.Right()),
            &AddLabel(row, "", At(196, 0, 144, 50), HEADING.Tinted(GREEN).Left())};
}

} // namespace

UpgradeHero& UpgradeHero::Build(Object& object) {
    auto& screen = object.Add<UpgradeHero>();
    const Frame frame = AddPopup(object, {.size = {670, 1140}, .title = "", .closeButton = "btnBack"});
    Object& body = frame.body;
    body.SetOffset(WithY(body.Offset(), -20));
    // Kept so that PointAtUpgrade can end the popup's tween.
    screen.mBody = &body;
    screen.btnBack = frame.close;
    // The popup's title serves as the hero's name, which is why it was created empty.
    screen.txtName = frame.title;

    screen.BuildStage(body);
    screen.txtLevel = &AddLabel(body, "", At(-196, 10, 180, 60), NUMBER.Sized(46));
    screen.mRankBar = &AddRankBar(body, At(116, 10));
    std::tie(screen.txtHP, screen.txtHPNext) = AddStat(body, "icon_heart", "HP", -88);
    std::tie(screen.txtDMG, screen.txtDMGNext) = AddStat(body, "icon_sword", "DMG", -170);
    screen.BuildButtons(body);
    screen.BuildMoves(body);

    screen.imgLock = &AddShade(object, CLEAR).Owner();
    screen.imgLock->SetActive(false);
    screen.mInputMasker = &object.Spawn(
        "mInputMasker",
        [](Object & mask) -> auto& { return Utilities::HoledLayerMask::Build(mask, Skeletons::Get("tutorial_hand")); });
    return screen;
}

void UpgradeHero::BuildStage(Object& body) {
    Object& stage = AddPanel(body, "well", At(0, 282, 580, 420));
    AddSunburst(stage, At(0, 0, 420, 420), SKY.WithAlpha(0.45f));
    AddSparkles(stage, At(0, 0, 400, 340), SKY);
    anim = &AddHeroOnPedestal(body, At(0, FEET_Y), 1.2f);
    txtRarity = &AddLabel(stage, "", At(Anchor::TOP_LEFT, 140, -34, 240, 36), CAPTION.Sized(26).Left());
    btnSelectBack = &AddRoundButton(stage, "btnSelectBack", "icon_left", At(Anchor::LEFT, 56, 0, 88, 88));
    btnSelectNext = &AddRoundButton(stage, "btnSelectNext", "icon_right", At(Anchor::RIGHT, -56, 0, 88, 88));

    groupEffUpgrade = &AddGroup(body, "groupEffUpgrade", At(0, FEET_Y));
    listEffUpgrade = {&groupEffUpgrade->Spawn("LevelUp", [](Object& effect) -> Skeleton& {
        effect.SetActive(false);
        return effect.Add<Skeleton>("level_up");
    })};
    effEvolve = &AddFigure(body, "level_up", At(0, FEET_Y), 1.2f);
    // The confetti belongs to the effect's object, so PlayOnce shows and hides the two together.
    AddConfetti(effEvolve->Owner(), At(0, 160));
    effEvolve->SetActive(false);
}

void UpgradeHero::BuildMoves(Object& body) {
    for (int index = 0; index < std::ssize(mMoves); ++index) {
        // Index 1 is the middle, so the buttons stand at minus one, zero and plus one spacing.
        // This centres the row for three moves only.
        const float x = static_cast<float>(index - 1) * MoveTooltip::MOVE_SPACING;
        Move& move = mMoves[index];
        // The picture is a placeholder until ShowInfo sets the hero's own icons.
        move.btnSkill = &AddPictureButton(body, "btnSkill" + std::to_string(index + 1), "move_1_1",
                                          At(x, MOVES_Y, MOVE_SIZE, MOVE_SIZE));
        // Padlock and rank tag share one group, so InitStat switches both with a single call.
        move.imgRankLock = &AddGroup(move.btnSkill->Owner(), "imgRankLock");
        AddIcon(*move.imgRankLock, "icon_lock", At(0, 6, 60, 60));
        AddTag(*move.imgRankLock, "RANK " + std::to_string(RankOfMove(index)), At(Anchor::BOTTOM, 0, 4, 116, 40));
    }
    // This is the upper edge of the buttons, -290 + 60 = -230. ToggleTooltip supplies the x of the
    // chosen one.
    imgTooltip = &AddMoveTooltip(body, MOVES_Y + MOVE_SIZE / 2);
}

void UpgradeHero::BuildButtons(Object& body) {
    constexpr float Y = -455;
    // Two buttons 284 wide, each 149 from the middle, leave a gap of 298 - 284 = 14.
    btnEvolve = &AddVideoButton(body, "btnEvolve", "EVOLVE", At(-149, Y, 284, 132));
    btnEvolveGraphic = &AddShine(*btnEvolve);
    btnUpgrade = &AddButton(body, "btnUpgrade", "", At(149, Y, 284, 132));
    // The button's own caption stays empty, since InitStat writes caption and price into this
    // label as two lines.
    txtCost = &AddLabel(btnUpgrade->Owner(), "", Fill(20, 10, 20, 26));
}

} // namespace Pellbolt::UI
