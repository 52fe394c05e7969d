#pragma once

#include "engine/ui/ScrollView.h"
#include "toolkit/lists/OptimizedScrollItem.h"

namespace Utilities {

// Shows any number of entries in a scroll view with only the rows that fit and a few more, which take other entries
// as it scrolls. Slot j of N always shows an entry whose index is j modulo N.
class RecyclingList : public Engine::Component {
public:
    enum class Direction { Horizontal, Vertical };

    // Shows the list from its first entry. Without force, the same count again changes nothing.
    virtual void Initialize(int totalItems, bool force = false);
    void RefreshCurrents();
    // The share of the way along the list as the scroll view gives it: 1 at the top, 0 at the left.
    void ScrollBarChanged(float value);

    const std::vector<OptimizedScrollItem*>& GetListItem() const { return mListItem; }
    Engine::Object* content() const { return scrollView->content; }

    Engine::ScrollView* scrollView = nullptr;
    Engine::Object* container = nullptr;   // holds the rows; the scroll view's content when unset
    Engine::Object* mask = nullptr;        // the visible area; the scroll view when unset
    OptimizedScrollItem* prefab = nullptr; // the spawned row that is copied, anchored at its centre
    int total = 1;
    float spacing = 0;
    int mTotalBuffer = 2; // lines kept beyond the visible ones

protected:
    virtual Direction Axis() const = 0;
    virtual int CellsOnLine() const { return 1; }
    // Chances to resize a row, and the view once the content has its size.
    virtual void FitRow(Engine::Object& /*row*/) const {}
    virtual void FitView() {}

    void OnStart() override;
    // Of the visible area and of the content, in the direction of growth.
    float ViewLength() const { return Along((mask ? *mask : scrollView->Owner()).Size()); }
    float ContentLength() const { return Along(container->Size()); }

    float mLinePitch = 0;
    float mCurrentBarRatio = 1;

private:
    float Along(Engine::Vec2 value) const { return Axis() == Direction::Vertical ? value.y : value.x; }
    Engine::Vec2 Growth() const { return Axis() == Direction::Vertical ? Engine::Vec2{0, -1} : Engine::Vec2{1, 0}; }
    void SizeContent();
    void Place(OptimizedScrollItem& row, int index) const;

    std::vector<OptimizedScrollItem*> mPool;
    std::vector<OptimizedScrollItem*> mListItem; // the rows in use, by slot
    Engine::Vec2 mRowSize;
    int mTotalVisible = 0;
};

} // namespace Utilities
