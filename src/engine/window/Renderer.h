#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"
#include "engine/math/Affine.h"
#include "engine/window/TextureCache.h"

namespace Engine {

// Draws the world into a window with OpenGL, letterboxed.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    // Draws the world's stage of this frame (see Stage::OfThisFrame). Answers the number of draw calls.
    int DrawWorld();
    void Present();
    // What was drawn and not yet presented.
    Bitmap ReadPixels();

    // From the game's screen to pixels of an area of that size, from its top left.
    static Affine Letterbox(int width, int height);

private:
    void Add(const Quad& quad, const Affine& toWindow);
    void Flush();

    Sdl::Owned<SDL_Renderer> mRenderer;
    TextureCache mTextures;
    DrawList mList;

    // The batch being collected.
    std::vector<SDL_Vertex> mVertices;
    SDL_Texture* mTexture = nullptr;
    Rect mClip;
    bool mBlended = true;
    int mDrawCalls = 0;
};

} // namespace Engine
