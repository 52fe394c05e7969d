/*
 * Lays children out as a table by spreading them over group objects, each with its own aligner,
 * while one more aligner on the table lines up the groups. Initialize builds all this, and Align
 * then only runs the aligners. These hold copies of the distances and types, so a changed setting
 * needs Initialize again. Groups stay in mPool for reuse, where an inactive one counts as spare.
 */
#include "toolkit/align/TableAlignment.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "toolkit/align/HorizontalAlignment.h"
#include "toolkit/align/VerticalAlignment.h"

#include <algorithm>

using namespace Engine;

namespace Utilities {

void TableAlignment::Initialize() {
    ClearAll();
    const bool inRows = layoutType == TableLayoutType::HORIZONTAL;
    const int perGroup = inRows ? maxColumn : maxRow;
    if (perGroup < 1) {
        Log::Error(inRows ? "maxColumn must be greater than 0" : "maxRow must be greater than 0");
        // ClearAll has already run, so a limit below 1 leaves the children directly under the
        // table, without aligners.
        return;
    }
    inRows ? AddColumnAligner(Owner(), 0) : AddRowAligner(Owner(), 0);
    // A copy taken before the first group is added, since the loop moves these children away and
    // puts groups under the same owner. Seven children at 3 per group make groups of 3, 3 and 1.
    const std::vector<Object*> children = Owner().Children();
    Object* group = nullptr;
    for (int i = 0; i < std::ssize(children); ++i) {
        if (i % perGroup == 0) {
            group = &AddGroup(i / perGroup);
            inRows ? AddRowAligner(*group, yOffset) : AddColumnAligner(*group, xOffset);
        }
        children[i]->SetParent(*group);
    }
}

void TableAlignment::Align() {
    for (MyAlignment* aligner : mAligners)
        if (aligner)
            aligner->Align();
}

void TableAlignment::ClearAll() {
    std::erase_if(mPool, [](Object* group) { return !group; });
    for (Object* group : mPool) {
        for (Object* child : group->Children())
            child->SetParent(Owner());
        group->SetActive(false);
        // Spare groups leave the table so that Initialize does not take them for children.
        group->SetParent(World::Current().Scene());
    }
    // Groups are used again and get new aligners, so the old ones must go.
    for (MyAlignment* aligner : std::exchange(mAligners, {})) {
        if (aligner) {
            aligner->SetEnabled(false);
            aligner->Remove();
        }
    }
}

// Spare groups lie outside the table, and would be left behind.
void TableAlignment::OnDestroyed() {
    for (Object* group : mPool)
        if (group && !group->IsActive())
            group->Destroy();
}

Object* TableAlignment::GetObjectFromPool() const {
    const auto spare = std::ranges::find_if(mPool, [](Object* group) { return group && !group->IsActive(); });
    return spare == mPool.end() ? nullptr : spare->Get();
}

Object& TableAlignment::AddGroup(int index) {
    Object* group = GetObjectFromPool();
    if (group)
        group->SetParent(Owner());
    else
        group = mPool.emplace_back(&Owner().AddChild(""));
    group->name = "Group_" + std::to_string(index);
    // This also marks the group as taken, so the next search of the pool passes over it.
    group->SetActive(true);
    return *group;
}

void TableAlignment::AddRowAligner(Object& object, float slant) {
    auto& row = object.Add<HorizontalAlignment>();
    row.cellDistance = columnDistance;
    row.horizontalType = horizontalType;
    row.yOffset = slant;
    mAligners.emplace_back(&row);
}

void TableAlignment::AddColumnAligner(Object& object, float slant) {
    auto& column = object.Add<VerticalAlignment>();
    column.rowDistance = rowDistance;
    column.verticalType = verticalType;
    column.xOffset = slant;
    mAligners.emplace_back(&column);
}

} // namespace Utilities
