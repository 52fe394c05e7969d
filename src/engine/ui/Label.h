#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/scene/Anchor.h"
#include "engine/text/TextLayout.h"

namespace Engine {

// Text in its object's rectangle, on a canvas or in the world. A side of no length sets no limit. The tags of
// RichText.h give parts of it other colours.
class Label : public Drawable {
public:
    explicit Label(std::string pText = {}) : text(std::move(pText)) {}

    // In reference pixels at the full font size, wrapped to the rectangle's width if it wraps.
    Vec2 PreferredSize() const;
    void Draw(Painter& painter) override;

    std::string text;
    float fontSize = 36; // reference pixels to the em
    Weight weight = Weight::Black;
    Vec2 alignment = Anchor::CENTER;
    float outline = 0; // in ems, like the drop
    float drop = 0;    // how much further the outline reaches at the bottom
    Color outlineColor = BLACK;
    bool wrap = false;
    bool shrinkToFit = true;

private:
    // What the kept layout was made from.
    struct Inputs {
        Vec2 room;
        float fontSize = 0;
        Weight weight = Weight::Black;
        bool wrap = false;
        bool shrinkToFit = false;

        bool operator==(const Inputs&) const = default;
    };

    TextLayout LayOut(const std::vector<RichCharacter>& characters, float width, float size) const;
    void Refresh(Vec2 room);

    std::string mLaidOutText;
    Inputs mInputs;
    TextLayout mLayout;
    float mFittedSize = 0;
};

} // namespace Engine
