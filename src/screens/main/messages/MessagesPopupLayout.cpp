/*
 * Creates the message box's widgets and sizes them to the screen and to each other. Build makes
 * the frame, the text and the button row, and stores pointers to them in the component. Arrange
 * counts the buttons that are active at that moment, so they must be shown or hidden before it
 * runs.
 */
#include "screens/main/messages/MessagesPopup.h"
#include "theme/Theme.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

constexpr float MARGIN = 40;
constexpr float SCREEN_MARGIN = 24;
constexpr float GAP = 16;
constexpr Vec2 BUTTON{280, 104};

} // namespace

MessagesPopup& MessagesPopup::Build(Object& object) {
    auto& popup = object.Add<MessagesPopup>();
    const Frame frame = AddPopup(object, {.size = {640, 460}, .title = "MESSAGE", .closeButton = "btnBack"});
    popup.mMainRect = &frame.body;
    popup.mTxtTitle = frame.title;
    popup.btnBack = frame.close;
    popup.mTxtContent = &AddLabel(frame.body, "", Fill(MARGIN, 80, MARGIN, MARGIN + BUTTON.y + GAP), BODY.Sized(32));

    Object& row = AddGrid(frame.body, Across(Anchor::BOTTOM, MARGIN + BUTTON.y / 2, BUTTON.y), GridLayout::ROW, GAP);
    constexpr Spot SPOT = At(0, 0, BUTTON.x, BUTTON.y);
    popup.mBtnNo = &AddButton(row, "mBtnNo", "NO", SPOT, Hue::Red);
    popup.mBtnAdditionalDo = &AddButton(row, "mBtnAdditionalDo", "", SPOT, Hue::Purple);
    popup.mBtnYes = &AddButton(row, "mBtnYes", "YES", SPOT);
    return popup;
}

// Keeps the frame on the screen, and the buttons on the frame.
void MessagesPopup::Arrange() {
    const float width = std::min(mMainRect->Size().x, Owner().Size().x - 2 * SCREEN_MARGIN);
    mMainRect->SetSize({width, mMainRect->Size().y});

    const std::array buttons{mBtnYes, mBtnNo, mBtnAdditionalDo};
    // Counts at least one, so that a box without buttons does not divide by zero.
    const float count = std::max<float>(std::ranges::count_if(buttons, &Component::IsActive), 1);
    // At a width of 640 three buttons get (640 - 80 - 32) / 3 = 176 each, while a single one would
    // get 560 and is held to 280.
    const float share = (width - 2 * MARGIN - (count - 1) * GAP) / count;
    for (const auto* button : buttons)
        button->Owner().SetSize({std::min(share, BUTTON.x), BUTTON.y});
}

} // namespace Pellbolt::UI
