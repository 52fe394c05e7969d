/*
 * Draws the world through an off-screen Display and hands the frame back as a bitmap or a PNG
 * file.
 */
#include "engine/window/Photographer.h"

#include "engine/window/Display.h"

#include <SDL_image.h>

namespace Engine {

Photographer::Photographer() : mDisplay(std::make_unique<Display>(Display::Kind::OffScreen, "")) {}

// Stands here because deleting the Display needs its full type.
Photographer::~Photographer() = default;

Bitmap Photographer::Take() {
    mDrawCalls = mDisplay->Graphics().DrawWorld();
    Bitmap picture = mDisplay->Graphics().ReadPixels();
    // Whatever alpha the drawing has left, the picture comes out opaque.
    for (Bitmap::Pixel& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

void Photographer::SavePng(const std::filesystem::path& file) {
    Bitmap picture = Take();
    if (IMG_SavePNG(SurfaceOver(picture, SDL_PIXELFORMAT_RGBA32).get(), file.c_str()) != 0)
        Sdl::Fail("cannot write " + file.string());
}

} // namespace Engine
