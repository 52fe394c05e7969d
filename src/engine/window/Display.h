#pragma once

#include "engine/window/Renderer.h"

namespace Engine {

// SDL's video system with one window and its renderer. Throws where there is no display or no OpenGL.
class Display {
public:
    enum class Kind { OnScreen, OffScreen };

    // On screen, the window opens as near to the game's screen size as the display allows.
    Display(Kind kind, const std::string& title);

    SDL_Window& Native() { return *mWindow; }
    Renderer& Graphics() { return mRenderer; }

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    // Left alone, Xlib ends the process with a dump of the failed request when the X server refuses an OpenGL context,
    // which is what it does without a driver. While the window and its renderer are made, this notes the first error
    // instead, and says which request failed and why.
    class XErrorTrap {
    public:
        XErrorTrap();
        ~XErrorTrap();
        XErrorTrap(const XErrorTrap&) = delete;
        XErrorTrap& operator=(const XErrorTrap&) = delete;
        // Hands errors back to Xlib; throws if there was one.
        void End();

    private:
        using Handler = int (*)(void*, void*);
        Handler (*mSetHandler)(Handler) = nullptr;
        Handler mUsual = nullptr;
    };

    Video mVideo;
    XErrorTrap mXErrors;
    Sdl::Owned<SDL_Window> mWindow;
    Renderer mRenderer;
};

// A view of the bitmap's pixels, which must outlive it.
Sdl::Owned<SDL_Surface> SurfaceOver(Bitmap& bitmap, Uint32 format);

} // namespace Engine
