/*
 * Gathers the active children into rows, adds the rows up to a block, sizes the object to it if
 * asked, and then places each child from the top left. Arrange ends by recording a print of what
 * it read and wrote, and OnLateUpdate arranges again only when a new print differs.
 */
#include "engine/ui/GridLayout.h"

namespace Engine {
namespace {

struct Row {
    std::vector<Object*> cells;
    Vec2 size;
};

std::vector<Row> RowsOf(const Object& parent, int columns, float gap) {
    std::vector<Row> rows;
    for (Object* child : parent.Children()) {
        if (!child->IsActive())
            continue;
        // A new row gets its first cell at once, so with 0 columns the count never matches and all
        // stay in one row. The width starts at minus one gap because each cell adds one: 10 and 20
        // wide with a gap of 5 give -5 + 15 + 25 = 35.
        if (rows.empty() || std::ssize(rows.back().cells) == columns)
            rows.push_back({{}, {-gap, 0}});
        Row& row = rows.back();
        const Vec2 size = child->Size();
        row.cells.push_back(child);
        row.size = {row.size.x + gap + size.x, std::max(row.size.y, size.y)};
    }
    return rows;
}

} // namespace

void GridLayout::Arrange() {
    Object& object = Owner();
    const std::vector<Row> rows = RowsOf(object, columns, spacing.x);
    Vec2 block{0, rows.empty() ? 0 : -spacing.y};
    for (const Row& row : rows)
        block = {std::max(block.x, row.size.x), block.y + spacing.y + row.size.y};

    const Vec2 needed = block + Vec2{padding.left + padding.right, padding.top + padding.bottom};
    if (fitWidth || fitHeight)
        object.SetSize({fitWidth ? needed.x : object.Size().x, fitHeight ? needed.y : object.Size().y});

    // Read only now, since SetSize may just have changed it.
    const Rect whole = object.LocalRect();
    const Rect room{whole.min + Vec2{padding.left, padding.bottom}, whole.max - Vec2{padding.right, padding.top}};
    // The top edge of the block: an alignment of 1 puts it at the room's top, 0.5 half the block's
    // height above the middle.
    float top = room.At(alignment).y + block.y * (1 - alignment.y);
    for (const Row& row : rows) {
        float left = room.At(alignment).x - row.size.x * alignment.x;
        for (Object* cell : row.cells) {
            const Vec2 size = cell->Size();
            // Centres the cell in its row's height: from a top of 0, a cell of 20 in a row of 40
            // has its bottom at -30.
            const Vec2 corner{left, top - (row.size.y + size.y) / 2};
            cell->SetLocalPosition(WithZ(corner + size * cell->Pivot(), cell->Offset().z));
            left += size.x + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
    Print(mLaidOut);
}

void GridLayout::OnLateUpdate() {
    Print(mNow);
    if (mNow != mLaidOut)
        Arrange();
}

void GridLayout::Print(LayoutPrint& print) const {
    const Object& object = Owner();
    print.Clear();
    print << columns << spacing << padding.left << padding.right << padding.top << padding.bottom << alignment
          << fitWidth << fitHeight << (object.Parent() ? object.Parent()->LocalRect() : Rect{}) << object;
    for (int i = 0; i < object.ChildCount(); ++i)
        print << object.Child(i);
}

} // namespace Engine
