/*
 * Turns characters into white, cropped pictures and into measures in ems, and caches both.
 * Advances and glyph boxes are read from one large face, while the pictures are drawn from one of
 * two smaller ones. A picture that is not cached yet goes from Picture through Rasterise to Ink,
 * which trims it. Faces are opened on demand and shared by later calls.
 */
#include "engine/text/Font.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"

#include <SDL_ttf.h>

namespace Engine {
namespace {

constexpr int SMALL_EM = 64;
constexpr int LARGE_EM = 128;
constexpr int MEASURING_EM = 1024;
// Clear pixels around a glyph, so that its edge stays smooth when it is drawn larger or halved.
constexpr int MARGIN = 2;

// Finds the box of pixels that have any alpha and copies it with the margin around it. All four
// channels receive the alpha, which is white premultiplied by its coverage. Without ink, right and
// bottom stay at -1, so the copying loops do not run and 4 by 4 pixels of margin remain.
Bitmap Ink(const SDL_Surface& surface) {
    const auto alpha = [&surface](int x, int y) {
        return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x * 4 + 3];
    };
    int left = surface.w, top = surface.h, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (alpha(x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    Bitmap ink(std::max(right - left + 1, 0) + 2 * MARGIN, std::max(bottom - top + 1, 0) + 2 * MARGIN);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink.At(x - left + MARGIN, y - top + MARGIN) = {alpha(x, y), alpha(x, y), alpha(x, y), alpha(x, y)};
    return ink;
}

} // namespace

Font::Font(std::string file) : mFile(std::move(file)) {
    // Opening a face at once makes a missing file throw here, before anything is measured.
    FaceOf(MEASURING_EM);
}

Font& Font::Get(Weight weight) {
    // Both typefaces are opened on the first call, whichever weight it asks for.
    static Font black("Mplus2-Black.otf");
    static Font bold("Mplus2-Bold.otf");
    return weight == Weight::Black ? black : bold;
}

TTF_Font* Font::FaceOf(int size) {
    if (const auto found = mFaces.find(size); found != mFaces.end())
        return found->second.get();
    if (!TTF_WasInit())
        TTF_Init();
    const std::string file = "fonts/" + mFile;
    Face face(TTF_OpenFont((Resources::Root() / file).c_str(), size), TTF_CloseFont);
    if (!face)
        throw AssetError(file, "cannot be opened as a font");
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return mFaces.emplace(size, std::move(face)).first->second.get();
}

float Font::Advance(char32_t character) {
    if (const auto found = mAdvances.find(character); found != mAdvances.end())
        return found->second;
    int advance = 0;
    TTF_GlyphMetrics32(FaceOf(MEASURING_EM), character, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 512 at this size is kept as 0.5 em.
    return mAdvances[character] = static_cast<float>(advance) / MEASURING_EM;
}

const Font::Glyph& Font::Picture(char32_t character, float outline, float pixelsPerEm) {
    // The small size serves up to 70.4 pixels per em, so it is stretched by a tenth at most.
    const int size = pixelsPerEm > SMALL_EM * 1.1f ? LARGE_EM : SMALL_EM;
    const int outlinePixels = static_cast<int>(std::lround(outline * static_cast<float>(size)));
    // The key holds the rounded outline: 0.05 and 0.052 em are both 3 pixels at size 64 and share
    // a picture.
    const std::tuple key(character, size, outlinePixels);
    if (const auto found = mGlyphs.find(key); found != mGlyphs.end())
        return found->second;
    return mGlyphs[key] = Rasterise(character, size, outlinePixels);
}

// The ink is centred on the plain glyph's box, which is also where the middle of its outline lies.
Font::Glyph Font::Rasterise(char32_t character, int size, int outline) {
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(FaceOf(MEASURING_EM), character, &left, &right, &bottom, &top, nullptr);
    const Vec2 center = Vec2{static_cast<float>(left + right), static_cast<float>(bottom + top)} / (2 * MEASURING_EM);

    // The face is shared, so the outline is set before each drawing, or the one from an earlier
    // glyph would remain. The measuring face never gets one.
    TTF_SetFontOutline(FaceOf(size), outline);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(FaceOf(size), character, {255, 255, 255, 255}), SDL_FreeSurface);
    const Bitmap ink = surface ? Ink(*surface) : Bitmap(1, 1);
    const Vec2 pixels{static_cast<float>(ink.width), static_cast<float>(ink.height)};
    // Dividing by the drawn size gives ems: 40 pixels at size 64 cover 0.625 em, margin and
    // outline included.
    return {{.size = pixels, .load = [ink] { return ink; }}, Rect::Around(center, pixels / static_cast<float>(size))};
}

} // namespace Engine
