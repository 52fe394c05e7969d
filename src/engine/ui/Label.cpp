/*
 * Lays out rich text to fit its rectangle and draws it letter by letter. Draw has Refresh bring
 * the kept layout up to date, which costs little while the text and the other inputs stay the
 * same, then switches the painter to ems and makes up to three passes over the letters.
 * PreferredSize makes a layout of its own and leaves the kept one alone.
 */
#include "engine/ui/Label.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Object.h"

#include <limits>

namespace Engine {
namespace {

constexpr float SHRINK_STEP = 0.95f;
constexpr float SMALLEST_SIZE = 8;
// A line's box is taller than its ink, so text may stick out by that much before it shrinks.
constexpr float LEADING = 0.25f;

} // namespace

TextLayout Label::LayOut(const std::vector<RichCharacter>& characters, float width, float size) const {
    // Layouts are measured in ems: a width of 360 at size 36 wraps at 10.
    const float limit = wrap && width > 0 ? width / size : std::numeric_limits<float>::infinity();
    return TextLayout::Of(characters, Font::Get(weight), limit);
}

Vec2 Label::PreferredSize() const {
    return LayOut(ParseRichText(text), Owner().Size().x, fontSize).Size() * fontSize;
}

void Label::Refresh(Vec2 room) {
    const Inputs inputs{room, fontSize, weight, wrap, shrinkToFit};
    if (inputs == mInputs && text == mLaidOutText)
        return;
    mInputs = inputs;
    mLaidOutText = text;
    const std::vector<RichCharacter> characters = ParseRichText(text);
    // Each size needs a new layout, as smaller text may wrap elsewhere. From 36 the sizes run
    // 34.2, 32.49 and so on. The smallest size is tested before stepping, so the last may lie just
    // below 8, and is kept even if the text still does not fit.
    for (mFittedSize = fontSize;; mFittedSize *= SHRINK_STEP) {
        mLayout = LayOut(characters, room.x, mFittedSize);
        const Vec2 needed = (mLayout.Size() - Vec2{0, LEADING}) * mFittedSize;
        const bool fits = (room.x <= 0 || needed.x <= room.x + 1) && (room.y <= 0 || needed.y <= room.y);
        if (fits || !shrinkToFit || mFittedSize <= SMALLEST_SIZE)
            return;
    }
}

void Label::Draw(Painter& painter) {
    if (text.empty() || fontSize <= 0)
        return;
    const Rect& area = painter.Area();
    // Dividing by the pixel size gives the room in reference pixels, the unit of fontSize.
    Refresh(area.Size() / painter.PixelSize());

    // From here on, in ems from the aligned point of the rectangle.
    const float em = mFittedSize * painter.PixelSize();
    painter.toScreen = painter.toScreen * Affine::Of(area.At(alignment), 0, {em, em});
    // The painter carries only the alpha, so that the outline fades along with the text. The last
    // pass therefore takes its colour at full alpha.
    painter.color = WHITE.WithAlpha(color.a);
    const float pixelsPerEm = painter.toScreen.yAxis.Length();
    // With alignment.y at 1 the block hangs below the aligned point, and at 0 it stands on it.
    const float firstBaseline = mLayout.Size().y * (1 - alignment.y) - Font::BASELINE;

    const auto pass = [&](float grown, float lowered, auto colorOf) {
        for (const TextLayout::Letter& letter : mLayout.letters) {
            const Font::Glyph& glyph = Font::Get(weight).Picture(letter.rich.character, grown, pixelsPerEm);
            const Vec2 pen{letter.x - mLayout.lineWidths[letter.line] * alignment.x,
                           firstBaseline - static_cast<float>(letter.line) * Font::LINE_HEIGHT - lowered};
            painter.Draw(&glyph.sprite, {glyph.area.min + pen, glyph.area.max + pen}, colorOf(letter.rich));
        }
    };
    const auto outlined = [this](const RichCharacter&) { return outlineColor; };
    // Drawn from back to front: the lowered outline, the outline, and the letters on top.
    if (drop > 0)
        pass(outline, drop, outlined);
    if (outline > 0)
        pass(outline, 0, outlined);
    pass(0, 0, [this](const RichCharacter& rich) { return rich.isColored ? rich.color : color.WithAlpha(1); });
}

} // namespace Engine
