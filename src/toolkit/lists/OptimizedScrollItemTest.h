#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "toolkit/lists/OptimizedScrollItem.h"

namespace Utilities {

// A row that shows its own index, for trying a list out.
class OptimizedScrollItemTest : public OptimizedScrollItem {
public:
    void UpdateContent(int index, bool force) override {
        OptimizedScrollItem::UpdateContent(index, force);
        Owner().name = mTxtIndex->text = std::to_string(index);
    }

    Engine::Label* mTxtIndex = nullptr;
};

} // namespace Utilities
