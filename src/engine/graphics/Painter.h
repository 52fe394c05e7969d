#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Placement.h"

namespace Engine {

// Turns what one drawable draws into quads. Its public fields apply to everything drawn after they are set.
class Painter {
public:
    static constexpr Rect WHOLE{{0, 0}, {1, 1}};

    Painter(DrawList& list, const Placement& placement, Color pColor, Material pMaterial);

    // The object's rectangle.
    const Rect& Area() const { return mPlacement.rect; }
    // From world to screen, for what does not move with its object.
    const Affine& View() const { return mPlacement.view; }
    // One reference pixel in the object's space: 1 on a canvas, a hundredth in the world.
    float PixelSize() const { return mPlacement.onCanvas ? 1 : 1 / PIXELS_PER_UNIT; }

    // A null sprite is a plain colour.
    void Draw(const Sprite* sprite, const Rect& area, Color tint = WHITE, const Rect& uv = WHOLE);
    // The sprite at its size in reference pixels, centred on the origin of `place`.
    void Draw(const Sprite& sprite, const Affine& place, Color tint = WHITE);
    // Keeps the sprite's borders, each of its pixels being `pixelSize` long.
    void DrawSliced(const Sprite& sprite, const Rect& area, float pixelSize);
    void DrawQuad(const Sprite* sprite, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv, Color tint);

    Affine toScreen;
    Color color;
    Material material;

private:
    DrawList& mList;
    const Placement& mPlacement;
};

} // namespace Engine
