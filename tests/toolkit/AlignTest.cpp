/*
 * Puts plain children under a parent, lets a row, column or table aligner arrange them, and
 * compares the resulting positions. The fixture gathers the children of all aligners in one list,
 * in the order of creation, so indexes run on from one aligner to the next. Aligners act on their
 * public fields when Align, AlignByTweener or Initialize is called, so tests set the fields first.
 */
#include "WidgetTest.h"
#include "toolkit/align/HorizontalAlignmentUI.h"
#include "toolkit/align/TableAlignment.h"
#include "toolkit/align/VerticalAlignmentUI.h"

using namespace Engine;
using namespace Utilities;
using testing::ElementsAre;

namespace {

class AlignTest : public WidgetTest {
protected:
    template <class T>
    T& AddAligner(int children) {
        Object& parent = Scene().AddChild("Parent");
        for (int i = 0; i < children; ++i)
            mChildren.push_back(&parent.AddChild("Child"));
        return parent.Add<T>();
    }

    // Inactive children are left out, so an index here matches one in mChildren only while all are
    // active.
    std::vector<Vec3> Places() const {
        std::vector<Vec3> places;
        for (const Object* child : mChildren)
            if (child->IsActive())
                places.push_back(child->Position());
        return places;
    }

    std::vector<Object*> mChildren;
};

TEST_F(AlignTest, ARowStartsEndsOrCentresOnTheOriginWithoutItsInactiveChildren) {
    auto& row = AddAligner<HorizontalAlignmentUI>(4);
    mChildren[1]->SetActive(false);
    row.cellDistance = 100;
    row.yOffset = 1;
    row.Align();
    EXPECT_THAT(Places(), ElementsAre(IsAt(0, 0), IsAt(100, 1), IsAt(200, 2)));
    row.horizontalType = HorizontalType::RIGHT;
    row.Align();
    EXPECT_THAT(Places(), ElementsAre(IsAt(-200, -2), IsAt(-100, -1), IsAt(0, 0)));
    row.horizontalType = HorizontalType::CENTER;
    row.maxContainerWidth = 240;
    row.Align();
    // Three cells of 100 exceed the container's 240, so each shrinks to 240 / 3 = 80. The reduced
    // distance is written back to the field, where it also affects later calls.
    EXPECT_THAT(Places(), ElementsAre(IsAt(-80, 1), IsAt(0, 2), IsAt(80, 3)));
    EXPECT_EQ(row.cellDistance, 80);
}

TEST_F(AlignTest, AnimatedMovesArriveAndCallBack) {
    auto& row = AddAligner<HorizontalAlignmentUI>(2);
    auto& column = AddAligner<VerticalAlignmentUI>(2);
    Step();
    row.cellDistance = column.rowDistance = 100;
    int finished = 0;
    row.AlignByTweener([&] { ++finished; });
    column.AlignByTweener([&] { ++finished; });
    Step(7);
    // After 7 of the frames the row has barely set off while the column is halfway, so the two
    // ease differently. Index 3 is the column's second child.
    EXPECT_NEAR(Places()[1].x, 3, 2);
    EXPECT_NEAR(Places()[3].y, 50, 5);
    Run(0.5);
    EXPECT_THAT(Places(), ElementsAre(IsAt(0, 0), IsAt(100, 0), IsAt(0, 0), IsAt(0, 100)));
    EXPECT_EQ(finished, 2);
}

TEST_F(AlignTest, ATableDealsItsChildrenIntoRowsAndAgainIntoColumns) {
    auto& table = AddAligner<TableAlignment>(7);
    table.Initialize();
    EXPECT_THAT(mErrors, ElementsAre("maxColumn must be greater than 0"));

    table.maxColumn = 3;
    table.maxRow = 4;
    table.columnDistance = 10;
    table.rowDistance = -20;
    table.Initialize();
    table.Align();
    // Seven children in rows of three make 3, 3 and 1, so the last is alone in the third group.
    // Child 5 is in column 2 of row 1, at 2 * 10 and 1 * -20.
    EXPECT_EQ(mChildren[6]->Parent()->name, "Group_2");
    EXPECT_THAT(Places()[5], IsAt(20, -20));

    table.layoutType = TableLayoutType::VERTICAL;
    table.Initialize();
    Step();
    // Columns of four make 4 and 3, so two groups replace the three rows. Child 6 is in column 1,
    // row 2: 10 and 2 * -20.
    EXPECT_EQ(table.Owner().ChildCount(), 2);
    EXPECT_THAT(Places()[6], IsAt(10, -40));
}

} // namespace
