/*
 * Turns the quads of the stage into batches of triangles. DrawWorld clears the frame and passes
 * each quad to Add, which finds its texture region and collects its vertices. Flush draws what is
 * collected in one call, whenever texture, clip or blending changes and once at the end. The
 * texture cache can call Flush too, as it must have the pending batch drawn before it reuses the
 * atlas.
 */
#include "engine/window/Renderer.h"

#include "engine/base/Refusal.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"

namespace Engine {
namespace {

constexpr int MOST_HALVINGS = 3;

Sdl::Owned<SDL_Renderer> OpenGl(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Takes the first driver of the OpenGL family that really yields a renderer; a listed one may
    // still fail for this window.
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index)
        if (SDL_RendererInfo info;
            SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name).starts_with("opengl"))
            if (SDL_Renderer* renderer = SDL_CreateRenderer(&window, index, 0))
                return Sdl::Owned<SDL_Renderer>(renderer);
    throw Refusal(Refusal::Kind::NoOpenGL, {std::string("OpenGL is not available: ") + SDL_GetError()});
}

// How often a sprite can be halved and still have a pixel for each one that it covers in the window.
int HalvingsFor(const Quad& quad, float windowScale) {
    if (!quad.sprite)
        return 0;
    // Texels for each window pixel along one of the two edges that meet at corner 0.
    const auto density = [&](std::size_t corner) {
        if (quad.sliceZoom > 0)
            return quad.sprite->resolution / (quad.sliceZoom * windowScale);
        const float texels = ((quad.uv[corner] - quad.uv[0]) * quad.sprite->size).Length() * quad.sprite->resolution;
        return texels / std::max((quad.corners[corner] - quad.corners[0]).Length() * windowScale, 1.0f);
    };
    // The less dense edge decides, so that neither gets blurred. 400 texels over 100 pixels give
    // 4, with the margin 4.2, so two halvings leave 100. The margin lets 3.9 count as 4 as well.
    return std::clamp(std::ilogb(std::max(std::min(density(1), density(3)) * 1.05f, 1.0f)), 0, MOST_HALVINGS);
}

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(Clamp01(channel) * 255));
}

} // namespace

Renderer::Renderer(SDL_Window& window) : mRenderer(OpenGl(window)), mTextures(*mRenderer, [this] { Flush(); }) {}

Affine Renderer::Letterbox(int width, int height) {
    const Vec2 area{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 screen = Screen::Size();
    const float fit = std::min(area.x / screen.x, area.y / screen.y);
    // The game's y runs up and the window's down, hence the negative scale and an origin at the
    // bottom left. A 400 x 400 screen in an area of 1000 x 500 is scaled by 1.25 and starts at
    // (250, 500).
    return Affine::Of(area / 2 + Vec2{-screen.x, screen.y} * (fit / 2), 0, {fit, -fit});
}

int Renderer::DrawWorld() {
    Stage::OfThisFrame().Draw(mList);

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(mRenderer.get(), &width, &height);
    SDL_SetRenderDrawColor(mRenderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(mRenderer.get());
    mDrawCalls = 0;
    const Affine toWindow = Letterbox(width, height);
    for (const Quad& quad : mList)
        Add(quad, toWindow);
    Flush();
    // Comes after the last Flush, since it may destroy textures that a pending batch would still
    // point to.
    mTextures.EndFrame();
    return mDrawCalls;
}

void Renderer::Add(const Quad& quad, const Affine& toWindow) {
    // Must precede the comparison below: a full atlas makes this call Flush, which needs the old
    // batch's texture, clip and blending.
    const TextureCache::Region region = mTextures.Find({quad.sprite, quad.shade, HalvingsFor(quad, toWindow.xAxis.x)});
    const Rect clip = toWindow.Bounds(quad.clip);
    const bool blended = !region.opaque || quad.color.a < 1;
    if (region.texture != mTexture || clip != mClip || blended != mBlended)
        Flush();
    mTexture = region.texture;
    mClip = clip;
    mBlended = blended;

    const SDL_Color color{Byte(quad.color.r), Byte(quad.color.g), Byte(quad.color.b), Byte(quad.color.a)};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
        const Vec2 position = toWindow.Point(quad.corners[corner]);
        // The quad's v runs up and the region's down. Clamping keeps the corner inside the region,
        // away from its neighbours in the atlas.
        const Vec2 uv = region.uv.At({Clamp01(quad.uv[corner].x), Clamp01(1 - quad.uv[corner].y)});
        mVertices.push_back({{position.x, position.y}, color, {uv.x, uv.y}});
    }
}

void Renderer::Flush() {
    if (mVertices.empty())
        return;
    // The source is added as it is, so its colours must already be multiplied by their alpha.
    static const SDL_BlendMode PREMULTIPLIED =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const SDL_Rect clip{whole(mClip.min.x), whole(mClip.min.y), whole(mClip.Size().x), whole(mClip.Size().y)};
    SDL_RenderSetClipRect(mRenderer.get(), &clip);
    SDL_SetTextureBlendMode(mTexture, mBlended ? PREMULTIPLIED : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(mRenderer.get(), mTexture, mVertices.data(), static_cast<int>(mVertices.size()), nullptr, 0);
    mVertices.clear();
    ++mDrawCalls;
}

void Renderer::Present() {
    SDL_RenderPresent(mRenderer.get());
}

Bitmap Renderer::ReadPixels() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(mRenderer.get(), &width, &height);
    Bitmap bitmap(width, height);
    if (SDL_RenderReadPixels(mRenderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4) != 0)
        Sdl::Fail("cannot read the frame");
    return bitmap;
}

} // namespace Engine
