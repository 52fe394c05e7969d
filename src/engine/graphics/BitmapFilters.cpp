/*
 * Makes altered copies of bitmaps for drawing. Halving and padding build a new one by asking for
 * each pixel in turn, and read past the edge through a lookup that answers with the closest pixel.
 */
#include "engine/graphics/BitmapFilters.h"

namespace Engine {
namespace {

using Pixel = Bitmap::Pixel;

// The bitmap must have at least one pixel, as the upper bounds may not fall below 0.
Pixel Nearest(const Bitmap& bitmap, int x, int y) {
    return bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
}

template <class F>
Bitmap Generated(int width, int height, F pixelAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = pixelAt(x, y);
    return bitmap;
}

} // namespace

Bitmap Halved(const Bitmap& bitmap) {
    // Rounds up, so 5 columns become 3, and the last of them counts column 4 twice.
    return Generated((bitmap.width + 1) / 2, (bitmap.height + 1) / 2, [&bitmap](int x, int y) {
        const Pixel four[] = {Nearest(bitmap, 2 * x, 2 * y), Nearest(bitmap, 2 * x + 1, 2 * y),
                              Nearest(bitmap, 2 * x, 2 * y + 1), Nearest(bitmap, 2 * x + 1, 2 * y + 1)};
        const auto mean = [&four](std::uint8_t Pixel::*channel) {
            // The 2 rounds to the nearest: 1, 2, 2 and 2 give 9 / 4, which is 2.
            return static_cast<std::uint8_t>(
                (four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel + 2) / 4);
        };
        return Pixel{mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    });
}

Bitmap Shaded(Bitmap bitmap, Shade shade) {
    if (shade == Shade::Plain)
        return bitmap;
    for (Pixel& pixel : bitmap.pixels) {
        // The weights add up to 256, so the result never exceeds the pixel's alpha and the colour
        // stays premultiplied.
        const auto luminance = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
        // Colour equal to alpha is white at the same opacity.
        pixel.r = pixel.g = pixel.b = shade == Shade::Grey ? luminance : pixel.a;
    }
    return bitmap;
}

Bitmap Padded(const Bitmap& bitmap) {
    return Generated(bitmap.width + 2, bitmap.height + 2,
                     [&bitmap](int x, int y) { return Nearest(bitmap, x - 1, y - 1); });
}

} // namespace Engine
