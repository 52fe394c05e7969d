/*
 * Assembles the tooltip layer's objects and hands them to the component as plain pointers, so the
 * layer's other methods find the press-catching shade, the option list, the trade board and the
 * toast already there. Nothing is shown or wired to a handler here.
 */
#include "screens/main/tooltips/UITooltipOption.h"
#include "screens/main/tooltips/UITooltips.h"
#include "theme/Theme.h"
#include "toolkit/lists/OptimizedVerticalScrollView.h"
#include "toolkit/widgets/ImageWithText.h"

using namespace Engine;
using namespace Utilities;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

OptimizedVerticalScrollView& AddOptionList(Object& parent) {
    constexpr float WIDTH = UITooltipOption::SIZE.x;
    // Measured in option heights: at 4.5, a view of unspaced options ends halfway down the fifth
    // instead of between two.
    constexpr float TALLEST = 4.5f * UITooltipOption::SIZE.y;
    Object& window = AddGroup(parent, "mOptionsGrid", At(0, 0, WIDTH, TALLEST));
    Object& content = AddGroup(window, "Content", At(Anchor::TOP, 0, 0, WIDTH, 0));
    // The content starts with no height, and the top pivot keeps its upper edge in place while it
    // grows downwards.
    content.SetPivot(Anchor::TOP);

    auto& list = window.Add<OptimizedVerticalScrollView>();
    list.scrollView = &window.Add<ScrollView>();
    list.scrollView->content = &content;
    list.scrollView->horizontal = false;
    // The pattern option is spawned inside the scrolled content, at the list's own width.
    list.prefab = &content.Spawn("Option", &UITooltipOption::Build);
    list.autoMatchHeight = true;
    list.maxViewHeight = TALLEST;
    return list;
}

} // namespace

UITooltips& UITooltips::Build(Object& object) {
    object.Stretch().SetActive(false);
    auto& layer = object.Add<UITooltips>();
    layer.mBtnBlock = &AddShade(object, CLEAR).Owner().Add<Button>();
    layer.mBtnBlock->Owner().name = "mBtnBlock";

    layer.mOptionsGrid = &AddOptionList(object);
    layer.mBtnCancelOption = &AddRoundButton(object, "mBtnCancelOption", "icon_close", At(0, 0, 80, 80), Hue::Red);

    layer.mTradeRect = &AddPanel(object, "toast", At(0, 0, 320, 164));
    layer.mBtnTrade = &AddPriceButton(*layer.mTradeRect, "mBtnTrade", "SELL", "i_coin_1", At(0, -2, 280, 124));

    Object& toast = AddPanel(object, "toast", At(0, 0, 600, 104));
    AddLabel(toast, "", Fill(28, 8, 28, 8), HEADING.Sized(34).Wrapped());
    layer.mIwtMessage = &toast.Add<ImageWithText>();
    return layer;
}

} // namespace Pellbolt::UI
