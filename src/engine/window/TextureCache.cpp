/*
 * Answers each key with a texture region, making it on first use: PixelsOf loads, shrinks and
 * shades the picture, and Upload gives it a texture of its own or a place that Reserve finds in
 * the atlas. A full atlas is emptied as a whole, so a region holds good only until a later Find
 * needs the room. EndFrame counts the frames by which unseen textures of their own are dropped.
 */
#include "engine/window/TextureCache.h"

#include "engine/graphics/BitmapFilters.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr int ATLAS_WIDTH = 2048;
constexpr int ATLAS_HEIGHT = 3072;
constexpr int LONGEST_SHARED_SIDE = 1400;
constexpr int LARGEST_SHARED_AREA = 480 * 480;
constexpr int SHELF_STEP = 16;
constexpr int FRAMES_KEPT_UNSEEN = 300;
constexpr int BYTES_PER_PIXEL = sizeof(Bitmap::Pixel);

Bitmap PixelsOf(const TextureCache::Key& key) {
    Bitmap bitmap = key.sprite ? key.sprite->load() : Bitmap(1, 1);
    // A quad without a sprite gets one white pixel, which leaves its own colour unchanged.
    if (!key.sprite)
        bitmap.At(0, 0) = {255, 255, 255, 255};
    // A texture cannot have sides of zero, so an empty picture becomes a single pixel.
    if (bitmap.pixels.empty())
        return {1, 1};
    for (int i = 0; i < key.halvings; ++i)
        bitmap = Halved(bitmap);
    return Shaded(std::move(bitmap), key.shade);
}

} // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::function<void()> beforeReuse)
    : mRenderer(renderer), mBeforeReuse(std::move(beforeReuse)), mAtlas(MakeTexture(ATLAS_WIDTH, ATLAS_HEIGHT)) {}

Sdl::Owned<SDL_Texture> TextureCache::MakeTexture(int width, int height) {
    auto texture =
        Sdl::Own(SDL_CreateTexture(&mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                 "cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TextureCache::Region TextureCache::Find(const Key& key) {
    auto found = mEntries.find(key);
    if (found == mEntries.end())
        found = mEntries.emplace(key, Upload(PixelsOf(key))).first;
    found->second.lastDrawn = mFrame;
    return found->second.region;
}

void TextureCache::EndFrame() {
    // Sweeping every 300 frames means that a texture goes 301 to 600 frames after it was last
    // drawn.
    if (++mFrame % FRAMES_KEPT_UNSEEN == 0)
        std::erase_if(mEntries, [this](const auto& each) {
            return each.second.own && each.second.lastDrawn < mFrame - FRAMES_KEPT_UNSEEN;
        });
}

TextureCache::Entry TextureCache::Upload(const Bitmap& bitmap) {
    if (bitmap.width * bitmap.height > LARGEST_SHARED_AREA ||
        std::max(bitmap.width, bitmap.height) > LONGEST_SHARED_SIDE) {
        auto own = MakeTexture(bitmap.width, bitmap.height);
        SDL_UpdateTexture(own.get(), nullptr, bitmap.pixels.data(), bitmap.width * BYTES_PER_PIXEL);
        const bool opaque = std::ranges::all_of(bitmap.pixels, [](Bitmap::Pixel pixel) { return pixel.a == 255; });
        // Braced values are evaluated left to right, so the pointer is read before the move
        // empties it.
        return {{own.get(), {{0, 0}, {1, 1}}, opaque}, std::move(own)};
    }
    const Bitmap padded = Padded(bitmap);
    const SDL_Rect place = Reserve(padded.width, padded.height);
    SDL_UpdateTexture(mAtlas.get(), &place, padded.pixels.data(), padded.width * BYTES_PER_PIXEL);
    const auto share = [](int x, int y) {
        return Vec2{static_cast<float>(x) / ATLAS_WIDTH, static_cast<float>(y) / ATLAS_HEIGHT};
    };
    // The region leaves out the outermost pixel on each side, so that smoothing at the edge does
    // not reach the neighbours. It is not marked opaque, so all atlas quads blend and can share a
    // batch.
    return {{mAtlas.get(), {share(place.x + 1, place.y + 1), share(place.x + place.w - 1, place.y + place.h - 1)}}};
}

SDL_Rect TextureCache::Reserve(int width, int height) {
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(mShelves, [&](const Shelf& each) {
        // A picture 50 high needs 64 and accepts shelves up to 85, which limits the height wasted
        // on low pictures.
        return each.height >= shelfHeight && each.height <= shelfHeight * 4 / 3 && each.used + width <= ATLAS_WIDTH;
    });
    if (shelf == mShelves.end()) {
        int top = mShelves.empty() ? 0 : mShelves.back().top + mShelves.back().height;
        if (top + shelfHeight > ATLAS_HEIGHT) {
            // The waiting batch still refers to the old pixels, so it is drawn before they can be
            // overwritten.
            mBeforeReuse();
            std::erase_if(mEntries, [](const auto& each) { return !each.second.own; });
            mShelves.clear();
            top = 0;
        }
        shelf = mShelves.insert(mShelves.end(), {top, shelfHeight, 0});
    }
    return {std::exchange(shelf->used, shelf->used + width), shelf->top, width, height};
}

} // namespace Engine
