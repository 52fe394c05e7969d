/*
 * Checks lists that show many entries with a few rows, which are moved and renumbered as the view
 * scrolls. The fixture builds a view, its content and a row prefab; a test sets the number of
 * entries, scrolls, steps a frame and asks which entry lies under a point. Points are pixels from
 * the centre of the view, so y = 299.5 is just inside its top edge.
 */
#include "WidgetTest.h"
#include "toolkit/lists/OptimizedHorizontalScrollView.h"
#include "toolkit/lists/OptimizedScrollItemTest.h"
#include "toolkit/lists/OptimizedVerticalScrollView.h"

using namespace Engine;
using namespace Utilities;

namespace {

class RecyclingListTest : public WidgetTest {
protected:
    // A view of 600x600, for rows of 100x100.
    template <class T = OptimizedVerticalScrollView>
    T& AddList() {
        Object& view = mCanvas->AddChild("View").Place(Anchor::CENTER, {}, {600, 600});
        auto& list = view.Add<T>();
        list.scrollView = &view.Add<ScrollView>();
        list.scrollView->content = &view.AddChild("Content");
        list.prefab = &view.Spawn(
            "Row", [](Object & object) -> auto& {
                auto& row = object.Place(Anchor::CENTER, {}, {100, 100}).Add<OptimizedScrollItemTest>();
                row.mTxtIndex = &object.Add<Label>();
                return row;
            });
        Step();
        return list;
    }

    // The entry whose row covers a point of the view; -1 for none.
    static int EntryAt(const RecyclingList& list, Vec2 point) {
        // Inactive rows are passed over, since they show no entry. World rectangles are in units,
        // hence the division of the pixel point.
        for (const OptimizedScrollItem* row : list.GetListItem())
            if (row->IsActive() && row->Owner().WorldRect().Contains(point / PIXELS_PER_UNIT))
                return row->Index();
        return -1;
    }
};

TEST_F(RecyclingListTest, EightRowsFillTheViewAllTheWayThroughAHundredEntries) {
    auto& list = AddList();
    list.Initialize(100);
    // Six rows of 100 fill 600 pixels, a seventh shows when scrolled part of the way, and one is
    // spare.
    ASSERT_EQ(list.GetListItem().size(), 8U);
    // A hundred entries are 10000 pixels high, which leaves 9400 to scroll behind a view of 600.
    // At depth 47 the top edge shows entry 0 and the bottom edge 646 / 100 = 6.
    for (int depth = 0; depth <= 9400; depth += 47) {
        list.scrollView->SetNormalizedPosition({0, 1 - static_cast<float>(depth) / 9400});
        Step();
        ASSERT_EQ(EntryAt(list, {0, 299.5f}), depth / 100);
        ASSERT_EQ(EntryAt(list, {0, -299.5f}), (depth + 599) / 100);
        // A row moves on by eight entries at a time: this one shows 3, 11, 19 and so on.
        ASSERT_EQ(list.GetListItem()[3]->Index() % 8, 3);
    }
    // The same total again keeps the scroll position: 50 pixels below the top edge lies 9450,
    // entry 94. Passing true goes back to the start.
    list.Initialize(100);
    EXPECT_EQ(EntryAt(list, {0, 250}), 94);
    list.Initialize(100, true);
    EXPECT_EQ(EntryAt(list, {0, 250}), 0);
    EXPECT_EQ(list.content()->ChildCount(), 8);
}

TEST_F(RecyclingListTest, GrowingTheListKeepsThePlace) {
    auto& list = AddList();
    list.Initialize(100);
    list.MoveToTargetIndex(40, true);
    Run(0.5);
    EXPECT_EQ(EntryAt(list, {0, 250}), 40);
    // The place must be kept in pixels: 4000 of 9400 kept as a share would become about 8255 of
    // 19400, entry 82.
    list.UpdateNewTotal(200);
    Step(2);
    EXPECT_NEAR(EntryAt(list, {0, 250}), 40, 1);
}

TEST_F(RecyclingListTest, TheViewCanFollowTheContentWithinBounds) {
    auto& list = AddList();
    list.autoMatchHeight = true;
    list.minViewHeight = 200;
    list.maxViewHeight = 600;
    list.itemFixedWidth = 320;
    // Ten rows need 1000 pixels and are capped at 600, three fit with 300, and one is raised to
    // the least height of 200.
    for (const auto& [entries, height] : {std::pair{10, 600}, {3, 300}, {1, 200}}) {
        list.Initialize(entries);
        EXPECT_EQ(list.scrollHeight(), height);
        // A point 150 from the centre lies on the row only because its width is set to 320; at 100
        // the row would end at 50.
        EXPECT_EQ(EntryAt(list, {150, list.scrollHeight() / 2 - 1}), 0);
    }
    EXPECT_EQ(list.content()->FindAll<OptimizedScrollItem>().size(), 1U);
}

TEST_F(RecyclingListTest, GridsAndRowsRecycleToo) {
    auto& grid = AddList();
    grid.totalCellOnRow = 3;
    grid.Initialize(60);
    grid.Initialize(90);
    // Eight rows of three cells. The point below lies in the second row and third column: 1 * 3 +
    // 2 = 5.
    EXPECT_EQ(grid.GetListItem().size(), 24U);
    EXPECT_EQ(EntryAt(grid, {100, 150}), 5);

    auto& row = AddList<OptimizedHorizontalScrollView>();
    row.scrollView->horizontal = true;
    row.Initialize(50);
    EXPECT_EQ(EntryAt(row, {-250, 0}), 0);
    row.scrollView->SetNormalizedPosition({1, 0});
    Step();
    EXPECT_EQ(EntryAt(row, {250, 250}), 49);
}

} // namespace
