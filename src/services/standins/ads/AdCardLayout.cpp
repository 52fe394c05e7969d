#include "engine/ui/Canvas.h"
#include "services/standins/ads/AdCard.h"
#include "theme/Buttons.h"
#include "theme/Pictures.h"
#include "theme/Widgets.h"
#include "toolkit/widgets/SimpleTMPButton.h"

using namespace Engine;
using namespace Pellbolt::Theme;

namespace Pellbolt::StandIns {
namespace {

// Above everything that the game draws.
constexpr int SORTING_ORDER = 30000;

} // namespace

AdCard& AdCard::Build(Object& object) {
    object.Add<Canvas>(SORTING_ORDER);
    AdCard& card = object.Add<AdCard>();
    AddBackdrop(object);

    Object& panel = AddPanel(object, "panel", At(0, 40, 640, 900));
    AddSunburst(panel, At(0, 170, 520, 520));
    AddIcon(panel, "icon_video", At(0, 170, 230, 230));
    AddRibbon(panel, "Ad Break", At(Anchor::TOP, 0, -6, 460, 104), "ribbon_blue");
    AddLabel(panel, "No real advertisement plays in this version of the game.", At(0, -110, 520, 100), BODY);
    card.mTxtHint = &AddLabel(panel, "", At(0, -240, 560, 50), HEADING.Sized(32).Tinted(GOLD));
    const Bar bar = AddBar(panel, At(0, -325, 520, 56), Hue::Blue);
    card.mProgress = &bar.fill;
    card.mTxtTime = &bar.label;

    // Apart, so that a press meant for Close never lands on Skip.
    auto& skip = AddButton(object, "mBtnSkip", "Skip", At(Anchor::TOP_RIGHT, -120, -90, 190, 92), Hue::Purple);
    auto& close = AddButton(object, "mBtnClose", "Close", At(0, -510, 340, 112));
    skip.onClick.Add([&card] { card.mEnding = Ending::Skipped; });
    close.onClick.Add([&card] { card.mEnding = Ending::Closed; });
    // The game's sound is held under the card, and the click would come out afterwards.
    skip.playSound = close.playSound = false;
    card.mBtnSkip = &skip;
    card.mBtnClose = &close;
    return card;
}

} // namespace Pellbolt::StandIns
