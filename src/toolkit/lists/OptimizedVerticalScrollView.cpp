#include "toolkit/lists/OptimizedVerticalScrollView.h"

#include "engine/tween/Tweens.h"

using namespace Engine;

namespace Utilities {
namespace {

constexpr float MOVE_SPEED = 5000;
constexpr float SHORTEST_MOVE = 0.04f;
constexpr float LONGEST_MOVE = 0.4f;

} // namespace

void OptimizedVerticalScrollView::FitRow(Object& row) const {
    if (itemFixedWidth > 0)
        row.SetSize({itemFixedWidth, row.Size().y});
}

void OptimizedVerticalScrollView::FitView() {
    if (!autoMatchHeight)
        return;
    const float wanted = offset + ContentLength() + 2 * spacing;
    const float height = maxViewHeight > 0 && maxViewHeight < wanted ? maxViewHeight : std::max(wanted, minViewHeight);
    Object& view = scrollView->Owner();
    view.SetSize({view.Size().x, height});
}

void OptimizedVerticalScrollView::UpdateNewTotal(int newTotal) {
    if (newTotal <= std::ssize(GetListItem()))
        return;
    const float value = 1 - (1 - mCurrentBarRatio) * static_cast<float>(total) / static_cast<float>(newTotal);
    Initialize(newTotal, true);
    StartRoutine(IE_ScrollNextFrame(Clamp01(value)));
}

Routine OptimizedVerticalScrollView::IE_ScrollNextFrame(float value) {
    co_await NextFrame();
    scrollView->SetNormalizedPosition({0, value});
    ScrollBarChanged(value);
}

void OptimizedVerticalScrollView::MoveToTargetIndex(int index, bool tween) {
    const int row = index / totalCellOnRow;
    const float travel = ContentLength() - ViewLength();
    const float depth = mLinePitch * (static_cast<float>(row) - 0.5f + prefab->Owner().Pivot().y);
    const float target = std::min(depth, travel) - travel / 2;

    Object& moved = *content();
    scrollView->velocity = {};
    Tweens::Kill(moved);
    if (!tween || moved.Offset().y == target) {
        moved.SetOffset({0, target, 0});
        return;
    }
    const float seconds = std::clamp(std::abs(moved.Offset().y - target) / MOVE_SPEED, SHORTEST_MOVE, LONGEST_MOVE);
    const auto snapTo = [&moved](float y) { moved.SetOffset(WithY(moved.Offset(), std::round(y))); };
    Tweens::Value(moved, moved.Offset().y, target, seconds, snapTo).RealTime();
}

} // namespace Utilities
