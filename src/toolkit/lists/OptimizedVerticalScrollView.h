#pragma once

#include "toolkit/lists/RecyclingList.h"

namespace Utilities {

// A recycling list that grows downwards, with any number of entries a row and a view that can follow its height.
class OptimizedVerticalScrollView : public RecyclingList {
public:
    // Grows the list and keeps the same entries in view.
    void UpdateNewTotal(int newTotal);
    void MoveToTargetIndex(int index, bool tween);
    float scrollHeight() const { return scrollView->Owner().Size().y; }
    // Rows take their width as they are placed, so nothing is left to do.
    void FixWidth() {}

    int totalCellOnRow = 1;
    bool autoMatchHeight = false;
    float offset = 0;        // extra height for that
    float minViewHeight = 0; // 0 is no bound
    float maxViewHeight = 0;
    float itemFixedWidth = 0; // 0 leaves the rows as they are

private:
    Direction Axis() const override { return Direction::Vertical; }
    int CellsOnLine() const override { return totalCellOnRow; }
    void FitRow(Engine::Object& row) const override;
    void FitView() override;
    Engine::Routine IE_ScrollNextFrame(float value);
};

} // namespace Utilities
