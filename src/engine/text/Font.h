#pragma once

#include "engine/graphics/Sprite.h"

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the library's own name for it

namespace Engine {

enum class Weight { Black, Bold };

// One typeface. All its measures are in ems.
class Font {
public:
    // A white picture of a character, and where it lies from the pen on the baseline.
    struct Glyph {
        Sprite sprite;
        Rect area;
    };

    static constexpr float LINE_HEIGHT = 1.22f;
    // From the top of a line, chosen so that capitals look centred in it.
    static constexpr float BASELINE = 0.975f;

    // Opened on first use and kept for the process. Throws an AssetError when the file cannot be opened.
    static Font& Get(Weight weight);

    float Advance(char32_t character);
    // The glyph, grown by `outline`, fine enough to be drawn with an em of that many screen pixels.
    const Glyph& Picture(char32_t character, float outline, float pixelsPerEm);

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    explicit Font(std::string file);
    _TTF_Font* FaceOf(int size);
    Glyph Rasterise(char32_t character, int size, int outline);

    std::string mFile;
    std::map<int, Face> mFaces;
    std::unordered_map<char32_t, float> mAdvances;
    std::map<std::tuple<char32_t, int, int>, Glyph> mGlyphs;
};

} // namespace Engine
