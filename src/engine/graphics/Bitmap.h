/*
 * Holds an image as one row after another without gaps, so width, height and the number of pixels
 * must change together.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Pixels in memory, top row first, with premultiplied alpha.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    Bitmap() = default;
    Bitmap(int pWidth, int pHeight)
        : width(pWidth), height(pHeight), pixels(static_cast<std::size_t>(pWidth) * pHeight) {}

    // Coordinates are not checked. In a bitmap 4 wide, x 1 and y 2 give index 9.
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Engine
