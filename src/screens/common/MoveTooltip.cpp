/*
 * Builds a bubble and moves it between a hero's moves, refilling its texts at each showing.
 * AddMoveTooltip sets the labels that Toggle writes to, so a tooltip has to be made there. The two
 * rank functions read the same table, in which a move's position is its index.
 */
#include "screens/common/MoveTooltip.h"

#include "game/state/heroes/FatalityDefinition.h"
#include "game/state/heroes/HeroData.h"
#include "theme/Theme.h"

#include <algorithm>
#include <array>

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr std::array MOVE_RANKS{1, 3, 6};
constexpr Vec2 BUBBLE{350, 250};
constexpr float TAIL = 22;

} // namespace

void MoveTooltip::Toggle(const HeroData& hero, int index, float x) {
    // Read before Hide, which clears the active state. Moves are told apart by x alone, so each
    // needs an x of its own.
    const bool wasHere = IsActive() && Owner().Offset().x == x;
    Hide();
    if (wasHere)
        return;
    const FatalityDefinition& move = *hero.GetFatalitys().at(index);
    txtNameSkill->text = move.GetName();
    txtTypeSkill->text = index == 0 ? "<color=#C90E0E>ACTIVE</color>" : "<color=#1754FF>PASSIVE</color>";
    txtDescSkill->text = move.GetDescription();
    Owner().SetOffset(WithX(Owner().Offset(), x));
    SetActive(true);
}

MoveTooltip& AddMoveTooltip(Object& parent, float y) {
    Object& root = AddGroup(parent, "imgTooltip", At(0, y));
    root.SetActive(false);
    root.Add<PopIn>();
    auto& tooltip = root.Add<MoveTooltip>();

    // The centre lies 22 + 125 = 147 above the root, which leaves 22 under the bubble for the
    // tail.
    Object& bubble = AddBubble(root, At(0, TAIL + BUBBLE.y / 2, BUBBLE.x, BUBBLE.y));
    bubble.Get<Image>()->catchesPointer = true;
    tooltip.txtNameSkill =
        &AddLabel(bubble, "", At(Anchor::TOP, -22, -42, 260, 42), HEADING.Sized(30).Tinted(GOLD).Left());
    tooltip.txtTypeSkill = &AddLabel(bubble, "", Across(Anchor::TOP, -80, 30, 24), SPEECH.Sized(23).Left());
    tooltip.txtDescSkill = &AddLabel(bubble, "", Fill(24, 100, 24, 22), SPEECH.Sized(25).Aligned(Anchor::TOP_LEFT));
    AddRoundButton(bubble, "btnCloseToolTip", "icon_close", At(Anchor::TOP_RIGHT, -30, -16, 80, 80), Hue::Red)
        .onClick.Add(&tooltip, &MoveTooltip::Hide);
    return tooltip;
}

int LatestMoveOfRank(int rank) {
    // Counts the thresholds reached, less one: rank 4 reaches 1 and 3, so the answer is 1. A rank
    // below 1 gives -1, for which RankOfMove throws.
    return static_cast<int>(std::ranges::count_if(MOVE_RANKS, [rank](int needed) { return rank >= needed; })) - 1;
}

int RankOfMove(int index) {
    return MOVE_RANKS.at(index);
}

} // namespace Pellbolt::UI
