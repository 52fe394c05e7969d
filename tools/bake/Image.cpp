/*
 * Wraps a cairo surface with 32 bits to a pixel, to be drawn on through a pen, measured, cropped
 * and encoded as PNG. Copies of an image share one surface, so drawing on one shows in the others;
 * Cropped makes a surface of its own.
 */
#include "bake/Image.h"

#include <fmt/format.h>

#include <cstdint>

using namespace Engine;

namespace Bake {

// Sides are rounded to the nearest pixel and are at least 1: 10.6 gives 11, and 0.2 gives 1.
Image::Image(Vec2 size)
    : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, static_cast<int>(std::lround(size.x))),
                                          std::max(1, static_cast<int>(std::lround(size.y)))),
               cairo_surface_destroy) {
    // Cairo reports failure by a surface in an error state and not by null.
    if (cairo_surface_status(Surface()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("cannot make a picture of {}x{}", size.x, size.y));
}

Vec2 Image::Size() const {
    return {static_cast<float>(cairo_image_surface_get_width(Surface())),
            static_cast<float>(cairo_image_surface_get_height(Surface()))};
}

Rect Image::Coverage() const {
    // Cairo may hold back drawing until a flush, and the pixels are read directly here.
    cairo_surface_flush(Surface());
    const int width = cairo_image_surface_get_width(Surface());
    const int height = cairo_image_surface_get_height(Surface());
    // In this format rows follow each other without padding, so one pointer can walk through them
    // all.
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(Surface()));
    // Starts inside out, so the first visible pixel sets both corners. A lone pixel at column 4
    // and row 2 gives (4, 2) to (5, 3).
    Rect covered{Size(), {}};
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (*pixel++ != 0) {
                const auto x = static_cast<float>(column);
                const auto y = static_cast<float>(row);
                covered = {{std::min(covered.min.x, x), std::min(covered.min.y, y)},
                           {std::max(covered.max.x, x + 1), y + 1}};
            }
    return covered;
}

Image Image::Cropped(const Rect& area) const {
    Image cropped(area.Size());
    const Pen pen = cropped.NewPen();
    cairo_set_source_surface(pen.get(), Surface(), -area.min.x, -area.min.y);
    cairo_paint(pen.get());
    return cropped;
}

std::string Image::ToPng() const {
    std::string png;
    // Cairo takes a plain function here, so the lambda captures nothing and gets the string
    // through its first argument.
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(Surface(), append, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a picture");
    return png;
}

} // namespace Bake
