/*
 * Centres an icon and its text as one group. Each late update compares a fresh print with that of
 * the last layout, and the text with the one last measured, and Arrange runs if either differs.
 */
#include "theme/parts/IconRow.h"

#include "engine/scene/Object.h"

using namespace Engine;

namespace Pellbolt::Theme {
namespace {

constexpr float GAP = 8;
// Room for the outline, without which the label would shrink its text.
constexpr float SLACK_EMS = 0.3f;

} // namespace

void IconRow::Arrange() {
    if (mMeasuredText != mLabel.text) {
        mMeasuredText = mLabel.text;
        mTextWidth = mLabel.PreferredSize().x + mLabel.fontSize * SLACK_EMS;
    }
    const Vec2 room = Owner().Size();
    const float lead = mIcon.sprite && mIcon.IsActive() && mIcon.IsEnabled() ? room.y + GAP : 0;
    const float textWidth = std::min(mTextWidth, room.x - lead);
    // In a row of 400 by 64 with a text width of 100, lead is 72: the icon's centre is at -54 and
    // the label's at 36, which leaves 8 between them.
    mIcon.Owner().Place(Anchor::CENTER, {(room.y - lead - textWidth) / 2, 0}, {room.y, room.y});
    mLabel.Owner().Place(Anchor::CENTER, {lead / 2, 0}, {textWidth, room.y});
    // Taken after placing, since it covers the placements of both parts; an earlier print could
    // differ on the next frame.
    Print(mLaidOut);
}

void IconRow::OnLateUpdate() {
    Print(mNow);
    if (mNow != mLaidOut || mMeasuredText != mLabel.text)
        Arrange();
}

void IconRow::Print(LayoutPrint& print) const {
    print.Clear();
    print << Owner().Size() << mTextWidth << (mIcon.sprite != nullptr) << mIcon.IsActive() << mIcon.IsEnabled()
          << mIcon.Owner() << mLabel.Owner();
}

} // namespace Pellbolt::Theme
