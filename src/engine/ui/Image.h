#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

// A sprite over its object's rectangle, or a plain colour without one. A nine-slice keeps its borders.
class Image : public Drawable {
public:
    // Which part `fillAmount` shows: from the left, from the bottom, or clockwise or anticlockwise from the top.
    enum class Fill { None, Horizontal, Vertical, Clockwise, Anticlockwise };

    explicit Image(const Sprite* pSprite = nullptr) : sprite(pSprite) {}

    // Gives the object the sprite's own size.
    void SetNativeSize();
    void Draw(Painter& painter) override;

    const Sprite* sprite;
    Fill fill = Fill::None;
    float fillAmount = 1;
    // Draws the sprite as large as fits without distorting it.
    bool preserveAspect = false;
    // Draws a nine-slice's borders thicker or thinner.
    float borderScale = 1;

private:
    void DrawSector(Painter& painter, const Rect& area, float amount) const;
};

} // namespace Engine
