#pragma once

#include "engine/scene/Anchor.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutPrint.h"

namespace Engine {

// Lines up its object's active children in reading order, each at its own size, and keeps them so.
class GridLayout : public Component {
public:
    static constexpr int ROW = 0;
    static constexpr int COLUMN = 1;

    // That many to a row; ROW puts them all in one.
    explicit GridLayout(int pColumns, Vec2 pSpacing = {}) : columns(pColumns), spacing(pSpacing) {}

    // Done at the end of every frame in which anything it depends on has changed; call it to read the places at once.
    void Arrange();

    int columns;
    Vec2 spacing;
    Insets padding;
    // Of the whole block in the object, and of each row in the block.
    Vec2 alignment = Anchor::CENTER;
    // Sizes the object to its children, as the content of a scroll view needs.
    bool fitWidth = false;
    bool fitHeight = false;

private:
    void OnEnabled() override { Arrange(); }
    void OnLateUpdate() override;
    void Print(LayoutPrint& print) const;

    LayoutPrint mLaidOut;
    LayoutPrint mNow;
};

} // namespace Engine
