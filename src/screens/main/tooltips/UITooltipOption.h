#pragma once

#include "toolkit/lists/OptimizedScrollItem.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Utilities {
class JustButton;
}

namespace Pellbolt::UI {

// One row of the option list of the tooltip layer that it lies in.
class UITooltipOption : public Utilities::OptimizedScrollItem {
public:
    static constexpr Engine::Vec2 SIZE{480, 96};

    // Inactive.
    static UITooltipOption& Build(Engine::Object& object);

    void UpdateContent(int index, bool force) override;

private:
    Utilities::JustButton* btnSelect = nullptr;
    Engine::Image* imgIcon = nullptr;
    Engine::Label* txtValue = nullptr;
    Engine::Label* txtDescription = nullptr;
    Engine::Image* imgFragmentIcon = nullptr;
};

} // namespace Pellbolt::UI
