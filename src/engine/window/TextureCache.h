#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/window/Sdl.h"

#include <unordered_map>

namespace Engine {

// Holds the pixels of what is on screen. Small sprites share one atlas, so that a frame is a few long batches; when it
// is full it starts afresh. Large ones get a texture of their own for as long as they are drawn.
class TextureCache {
public:
    struct Key {
        const Sprite* sprite = nullptr;
        Shade shade = Shade::Plain;
        int halvings = 0; // a sprite drawn small is kept small, which also keeps it smooth

        bool operator==(const Key&) const = default;
    };

    struct Region {
        SDL_Texture* texture = nullptr;
        Rect uv; // shares of the texture; y runs down
        bool opaque = false;
    };

    // `beforeReuse` must draw whatever still needs the atlas as it is.
    TextureCache(SDL_Renderer& renderer, std::function<void()> beforeReuse);

    Region Find(const Key& key);
    void EndFrame();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const Sprite*>{}(key.sprite) * 31 + static_cast<std::size_t>(key.shade) * 8 + key.halvings;
        }
    };
    struct Entry {
        Region region;
        Sdl::Owned<SDL_Texture> own;
        int lastDrawn = 0;
    };
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Sdl::Owned<SDL_Texture> MakeTexture(int width, int height);
    Entry Upload(const Bitmap& bitmap);
    SDL_Rect Reserve(int width, int height);

    SDL_Renderer& mRenderer;
    std::function<void()> mBeforeReuse;
    Sdl::Owned<SDL_Texture> mAtlas;
    std::vector<Shelf> mShelves;
    std::unordered_map<Key, Entry, Hash> mEntries;
    int mFrame = 0;
};

} // namespace Engine
