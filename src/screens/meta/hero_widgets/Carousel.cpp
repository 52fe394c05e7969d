/*
 * Scrolls a row of cells until the chosen one stands in the middle, and scales cells by their
 * distance from it. Callers fill Content, call Arrange and then IEFocus, which stores the target
 * and starts the tween. OnUpdate brings the list back to that target after a drag. A reset list
 * stays transparent until its first scroll has arrived.
 */
#include "screens/meta/hero_widgets/Carousel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr float FOCUS_SECONDS = 0.2f;
constexpr float RIM = 6;

} // namespace

Carousel& Carousel::Add(Object& parent, const Spot& spot, float pitch, float firstFocusSeconds) {
    Object& well = AddPanel(parent, "well", spot);
    auto& carousel = well.Add<Carousel>();
    carousel.mFirstFocusSeconds = firstFocusSeconds;

    // With this much room at both ends, the first and the last cell can stand in the middle.
    const float margin = (spot.size.x - pitch) / 2 - RIM;
    const List list = AddList(well, Fill(RIM), GridLayout::ROW, 0);
    list.grid.padding = {};
    // A spot 640 wide with cells of 160 gives a margin of (640 - 160) / 2 - 6 = 234. The rim is
    // taken off because the list already lies inside it.
    list.grid.padding.left = margin;
    list.view.inertia = false;
    carousel.mScrollRect = &list.view;
    // Stands in for the padding at the right end, as the last child of the row.
    carousel.mEndNode = &AddGroup(list.content, "mEndNode", At(0, 0, margin, 0));
    carousel.mCanvasGroupScroll = &list.view.Owner().Add<CanvasGroup>();
    carousel.mBtnPre = &AddRoundButton(well, "mBtnPre", "icon_left", At(Anchor::LEFT, 42, 0, 84, 84));
    carousel.mBtnNext = &AddRoundButton(well, "mBtnNext", "icon_right", At(Anchor::RIGHT, -42, 0, 84, 84));
    return carousel;
}

Object& Carousel::Content() const {
    return *mScrollRect->content;
}

void Carousel::Reset() {
    mScroll.Kill();
    mScrollMoving = mFirstFocus = mWasDragged = false;
    SetShown(false);
}

void Carousel::Arrange() {
    // Newly added cells come after the end node, which would leave its gap among them.
    mEndNode->MoveToFront();
    Content().Get<GridLayout>()->Arrange();
}

void Carousel::SetShown(bool shown) {
    mCanvasGroupScroll->alpha = shown ? 1 : 0;
}

Routine Carousel::IEFocus(int index, int count) {
    mScroll.Kill();
    mScrollMoving = true;
    co_await NextFrame();
    // Cell 3 of 10 lies at 3 / 9, a third of the way. A single cell divides by 1 and gives 0.
    mFocusPosition = static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1));
    ScrollToFocus();
    mBtnPre->SetActive(index > 0);
    mBtnNext->SetActive(index < count - 1);
}

void Carousel::ScrollToFocus() {
    // The list stays under the finger, and settles once that lets go.
    mScrollMoving = !mScrollRect->IsDragging();
    if (!mScrollMoving)
        return;
    const auto moveTo = [this](float x) { mScrollRect->SetNormalizedPosition({x, 0}); };
    // Before the first arrival the caller's own duration applies, and 0.2 seconds after it.
    const float seconds = mFirstFocus ? FOCUS_SECONDS : mFirstFocusSeconds;
    mScroll.Kill();
    mScroll = Tweens::Value(*this, mScrollRect->NormalizedPosition().x, mFocusPosition, seconds, moveTo);
    mScroll.RealTime().OnComplete([this] {
        mScrollMoving = false;
        mFirstFocus = true;
        SetShown(true);
    });
}

void Carousel::OnUpdate() {
    const bool dragged = mScrollRect->IsDragging();
    // The exchange comes first so that it runs in every frame; the rest is true in the frame in
    // which a drag ends.
    if (std::exchange(mWasDragged, dragged) && !dragged && !mScrollMoving)
        ScrollToFocus();
}

void CarouselCell::OnUpdate() {
    // Falls from 1 in the middle to 0 at mReach. With a reach of 2 and a rest scale of 0.6, a cell
    // at 0.5 has 0.75 and is scaled to 0.9.
    const float nearness = 1 - std::abs(Position().x) / mReach;
    Owner().SetScale(std::lerp(mRestScale, 1.0f, std::max(nearness, 0.0f)));
    if (nearness > 0)
        OnCentred();
}

} // namespace Pellbolt::UI
