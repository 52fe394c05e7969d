#pragma once

#include "engine/math/Rect.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace Bake {

// Pixels that cairo can draw on, transparent at first. y is down, as everywhere in an SVG file.
class Image {
public:
    using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    explicit Image(Engine::Vec2 size);

    Engine::Vec2 Size() const;
    cairo_surface_t* Surface() const { return mSurface.get(); }
    Pen NewPen() const { return {cairo_create(Surface()), cairo_destroy}; }

    // The smallest rectangle around all that can be seen; empty when that is nothing.
    Engine::Rect Coverage() const;
    Image Cropped(const Engine::Rect& area) const;
    std::string ToPng() const;

private:
    std::shared_ptr<cairo_surface_t> mSurface;
};

} // namespace Bake
