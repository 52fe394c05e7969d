/*
 * Serves sprites from a JSON index that is parsed at first use and then kept unchanged, so
 * pointers into it stay valid. Each entry becomes a Sprite whose load function holds only the
 * picture's file name; calling it decodes the picture into RGBA bytes and premultiplies them. A
 * bad index throws, while a bad picture is logged and replaced by a bitmap of one pixel.
 */
#include "engine/assets/Sprites.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/window/Sdl.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <map>

namespace Engine::Sprites {
namespace {

using Index = std::map<std::string, Sprite, std::less<>>;
using Surface = Sdl::Owned<SDL_Surface>;

// A picture that cannot be read is drawn as nothing.
Bitmap LoadPng(const std::string& file) {
    const Surface loaded(IMG_Load((Resources::Root() / file).c_str()));
    // A failed load skips the conversion, so both failures meet in the one check below.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) {
        Log::Error(fmt::format("Cannot load the picture {}: {}", file, SDL_GetError()));
        return {1, 1};
    }
    Bitmap bitmap(rgba->w, rgba->h);
    // SDL only offers this for ARGB words, whose alpha is where that of our RGBA bytes is.
    static_assert(std::endian::native == std::endian::little);
    // Both sides use the surface's pitch, which at four bytes a pixel is 40 for a picture 10 wide,
    // so the rows follow each other without gaps.
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), rgba->pitch);
    return bitmap;
}

Index ReadIndex() {
    constexpr const char* FILE = "sprites.json";
    const auto text = Resources::ReadFile(Resources::Root() / FILE);
    if (!text || text->empty())
        throw AssetError(FILE, "is missing or empty");
    try {
        const auto entries = nlohmann::json::parse(*text);
        Index index;
        for (const auto& [name, entry] : entries.items())
            index[name] = Read(name, entry);
        return index;
    } catch (const nlohmann::json::exception& error) {
        // Read's lookups and conversions throw the parser's kind of exception, so an entry without
        // a size ends here as well.
        throw AssetError(FILE, fmt::format("cannot be read: {}", error.what()));
    }
}

const Index& TheIndex() {
    // If reading throws, this stays unset and the next call reads the file again.
    static const Index index = ReadIndex();
    return index;
}

} // namespace

const Sprite* Find(std::string_view name) {
    const auto found = TheIndex().find(name);
    return found != TheIndex().end() ? &found->second : nullptr;
}

const Sprite* Get(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (!sprite)
        Log::Error(fmt::format("There is no sprite {}", name));
    return sprite;
}

std::vector<const Sprite*> All() {
    std::vector<const Sprite*> all;
    for (const auto& [name, sprite] : TheIndex())
        all.push_back(&sprite);
    return all;
}

Sprite Read(std::string name, const nlohmann::json& entry) {
    // Only the slice may be left out, and is then four zeros; a missing size, resolution or file
    // throws.
    const auto slice = entry.value("slice", std::array<float, 4>{});
    return {.name = std::move(name),
            .size = {entry.at("size").at(0), entry.at("size").at(1)},
            .resolution = entry.at("resolution"),
            .slice = {slice[0], slice[1], slice[2], slice[3]},
            .load = [file = entry.at("file").get<std::string>()] { return LoadPng(file); }};
}

} // namespace Engine::Sprites
