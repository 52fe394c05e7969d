#include "toolkit/lists/RecyclingList.h"

#include "engine/scene/Anchor.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;

namespace Utilities {
namespace {

constexpr int FIRST_POOL_SIZE = 5;
// A grid looks a little ahead, since its last line may be incomplete.
constexpr float GRID_LEAD = 0.06f;

int Ceil(float value) {
    return static_cast<int>(std::ceil(value));
}

} // namespace

void RecyclingList::OnStart() {
    scrollView->onValueChanged.Add(this, [this](Vec2 position) { ScrollBarChanged(Along(position)); });
}

void RecyclingList::Initialize(int totalItems, bool force) {
    if (totalItems == total && !force)
        return;
    if (!container)
        container = content();
    if (mPool.empty())
        ComponentExtension::Prepare(mPool, *prefab, *container, FIRST_POOL_SIZE);
    ComponentExtension::Free(mPool);
    total = totalItems;
    SizeContent();
    FitView();

    mTotalVisible = Ceil(ViewLength() / mLinePitch) * CellsOnLine();
    mListItem.clear();
    for (int index = 0; index < std::min(total, mTotalVisible + mTotalBuffer * CellsOnLine()); ++index) {
        OptimizedScrollItem& row = ComponentExtension::Obtain(mPool, *prefab, *container);
        mListItem.push_back(&row);
        Place(row, index);
        row.SetActive(true);
        row.UpdateContent(index, true);
    }
    prefab->SetActive(false);
    container->SetOffset(WithZ(Growth() * (ContentLength() - ViewLength()) / 2));
    scrollView->velocity = {};
}

void RecyclingList::SizeContent() {
    FitRow(mPool.front()->Owner());
    mRowSize = mPool.front()->Owner().Size();
    mLinePitch = Along(mRowSize) + spacing;
    const auto cells = static_cast<float>(CellsOnLine());
    const float length = mLinePitch * std::ceil(static_cast<float>(total) / cells);
    container->SetPivot(Anchor::CENTER);
    container->Place(Anchor::CENTER, {},
                     Axis() == Direction::Vertical ? Vec2{mRowSize.x * cells, length} : Vec2{length, mRowSize.y});
}

void RecyclingList::Place(OptimizedScrollItem& row, int index) const {
    const int line = index / CellsOnLine();
    Vec2 position = Growth() * (static_cast<float>(line) * mLinePitch + (Along(mRowSize) - ContentLength()) / 2);
    if (CellsOnLine() > 1) {
        const auto column = static_cast<float>(index % CellsOnLine());
        position.x = (mRowSize.x + spacing) * (column + 0.5f) - container->Size().x / 2;
    }
    row.Owner().SetOffset(WithZ(position));
    FitRow(row.Owner());
}

void RecyclingList::ScrollBarChanged(float value) {
    if (mListItem.empty())
        return;
    mCurrentBarRatio = Clamp01(value);
    const float scrolled = Axis() == Direction::Vertical ? 1 - mCurrentBarRatio : mCurrentBarRatio;
    const float ahead = Clamp01(scrolled + (CellsOnLine() > 1 ? GRID_LEAD : 0));
    const int first =
        std::max(0, Ceil(static_cast<float>(total - mTotalVisible) * ahead) - mTotalBuffer * CellsOnLine());
    const auto slots = static_cast<int>(mListItem.size());
    for (int index = first; index < first + slots; ++index) {
        OptimizedScrollItem& row = *mListItem[index % slots];
        Place(row, index);
        row.UpdateContent(index, false);
    }
}

void RecyclingList::RefreshCurrents() {
    for (OptimizedScrollItem* row : mListItem)
        row->UpdateContent(row->Index(), true);
}

} // namespace Utilities
