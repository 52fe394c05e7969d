#pragma once

#include "engine/scene/Object.h"
#include "toolkit/align/MyAlignment.h"

namespace Utilities {

// Deals its children into groups, which are the rows or the columns of a table, each with an aligner of its own.
class TableAlignment : public MyAlignment {
public:
    void Initialize() override;
    void Align() override;
    // Takes the children back out of their groups.
    void ClearAll();
    // A group that is not in use; null when there is none.
    Engine::Object* GetObjectFromPool() const;

    TableLayoutType layoutType = TableLayoutType::HORIZONTAL;
    HorizontalType horizontalType = HorizontalType::LEFT;
    VerticalType verticalType = VerticalType::TOP;
    int maxColumn = 0; // for a table of rows
    int maxRow = 0;    // for a table of columns
    float columnDistance = 0;
    float rowDistance = 0;
    float xOffset = 0;
    float yOffset = 0;

private:
    void OnDestroyed() override;
    Engine::Object& AddGroup(int index);
    void AddRowAligner(Engine::Object& object, float slant);
    void AddColumnAligner(Engine::Object& object, float slant);

    std::vector<Engine::Handle<Engine::Object>> mPool;
    std::vector<Engine::Handle<MyAlignment>> mAligners; // the table's own, then those of the groups
};

} // namespace Utilities
