/*
 * Puts an arrow and a note beside a widget and keeps them there while the layout settles. The two
 * public calls prepare the look of their own board, then hand it to Place, which does the
 * positioning for both. Place moves the board at once and may start a routine that repeats the
 * move over the next frames.
 */
#include "screens/main/tooltips/MessageWithPointer.h"

#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

constexpr int POST_VALIDATE_FRAMES = 5;
constexpr Vec2 SMALLEST_DIALOG{300, 160};

struct Side {
    Vec2 direction;
    float arrowDegrees;
};

// By Alignment.
constexpr std::array<Side, 9> SIDES{{{{-1, 1}, 45},
                                     {{0, 1}, 0},
                                     {{1, 1}, -45},
                                     {{-1, 0}, 90},
                                     {{0, 0}, 0},
                                     {{1, 0}, -90},
                                     {{-1, -1}, -235},
                                     {{0, -1}, 180},
                                     {{1, -1}, 235}}};

// The table is indexed by the enum's value, so its rows must keep the order of Alignment. A value
// beyond the table makes at() throw.
const Side& SideOf(Alignment alignment) {
    return SIDES.at(static_cast<std::size_t>(alignment));
}

} // namespace

MessageWithPointer& MessageWithPointer::Build(Object& object) {
    auto& board = object.Add<MessageWithPointer>();
    board.mRectMessage = &AddPanel(object, "bubble", At(0, 0, SMALLEST_DIALOG.x, SMALLEST_DIALOG.y));
    board.mDialogGroup = &AddPanel(*board.mRectMessage, "selection", Fill(-4));
    board.mTxtMessage = &AddLabel(*board.mRectMessage, "", Fill(24, 16, 24, 20), SPEECH);
    board.mRectPointer = &AddGroup(object, "Pointer", At(0, 0, 80, 80));
    AddIcon(*board.mRectPointer, "icon_arrow", Fill()).Owner().SetRotation(-90);
    board.mRectMessage->SetActive(false);
    board.mRectPointer->SetActive(false);
    return board;
}

void MessageWithPointer::PointToTarget(Object* target, Alignment alignment, float offset, bool postValidate) {
    // On the centre there is no side to point from, so the arrow keeps the turn it had.
    if (alignment != Alignment::Center)
        mRectPointer->SetWorldRotation(SideOf(alignment).arrowDegrees);
    Place(*mRectPointer, target, alignment, offset, postValidate);
}

void MessageWithPointer::MessageToTarget(Object* target, std::string message, Alignment alignment, Vec2 size,
                                         float offset, bool postValidate) {
    // Both sides must reach the limit: 300 by 160 gets the outline and text from the top left, 300
    // by 120 has centred text and no outline.
    const bool large = size.x >= SMALLEST_DIALOG.x && size.y >= SMALLEST_DIALOG.y;
    mTxtMessage->text = std::move(message);
    mTxtMessage->alignment = large ? Anchor::TOP_LEFT : Anchor::CENTER;
    mDialogGroup->SetActive(large);
    mRectMessage->SetSize(size);
    // Place leaves a board without a target where it is, so the middle has to be set here.
    if (!target)
        mRectMessage->SetOffset({});
    Place(*mRectMessage, target, alignment, offset, postValidate);
}

void MessageWithPointer::Place(Object& board, Object* target, Alignment alignment, float offset, bool postValidate) {
    board.SetActive(true);
    SetEnabled(true);
    if (!target)
        return;
    // Half of both sizes plus the offset. For a target of 100 by 60, a board of 300 by 160 and an
    // offset of 10 this is {210, 120}, which leaves a gap of 10 on the chosen side.
    const Vec2 distance = (target->Size() + board.Size()) / 2 + Vec2{offset, offset};
    board.SetPosition(target->Position());
    // Read after SetPosition, so the offset already stands for the target's pivot. The first term
    // goes from there to the target's middle, the second out to the side.
    board.SetOffset(board.Offset() + WithZ(target->Size() * (Anchor::CENTER - target->Pivot()) +
                                           SideOf(alignment).direction * distance));
    if (postValidate)
        StartRoutine(IEPostValidate(&board, target, alignment, offset));
}

Routine MessageWithPointer::IEPostValidate(Object* board, Handle<Object> target, Alignment alignment, float offset) {
    for (int frame = 0; frame < POST_VALIDATE_FRAMES; ++frame) {
        co_await NextFrame();
        // Passes false, or each repeat would start a further routine.
        Place(*board, target, alignment, offset, false);
    }
}

} // namespace Pellbolt::UI
