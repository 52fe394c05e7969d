#include "engine/window/Display.h"

#include "engine/base/Refusal.h"
#include "engine/graphics/Screen.h"

#include <dlfcn.h>

#include <utility>

namespace Engine {
namespace {

// Leaves room for the title bar.
constexpr float SHARE_OF_THE_DISPLAY = 0.92f;

bool sawXError = false;

int NoteXError(void* /*display*/, void* /*error*/) {
    sawXError = true;
    return 0;
}

Sdl::Owned<SDL_Window> OpenWindow(Display::Kind kind, const std::string& title) {
    Vec2 size = Screen::Size();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Display::Kind::OnScreen) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0)
            size = size * std::min({1.0f, static_cast<float>(room.w) / size.x,
                                    static_cast<float>(room.h) * SHARE_OF_THE_DISPLAY / size.y});
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), flags);
    if (!window)
        throw Refusal(Refusal::Kind::NoOpenGL, {SDL_GetError()});
    return Sdl::Owned<SDL_Window>(window);
}

} // namespace

Display::Video::Video(Kind kind) {
    // Left to itself, SDL falls back to drawing where nobody can see it.
    if (kind == Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Refusal(Refusal::Kind::NoDisplay, {SDL_GetError()});
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::XErrorTrap::XErrorTrap() {
    // SDL has loaded Xlib by now, if the display is X.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return;
    mSetHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(xlib, "XSetErrorHandler"));
    dlclose(xlib);
    sawXError = false;
    if (mSetHandler)
        mUsual = mSetHandler(NoteXError);
}

Display::XErrorTrap::~XErrorTrap() {
    if (mSetHandler)
        mSetHandler(mUsual);
}

void Display::XErrorTrap::End() {
    if (const auto setHandler = std::exchange(mSetHandler, nullptr))
        setHandler(mUsual);
    if (sawXError)
        throw Refusal(Refusal::Kind::NoOpenGL, {"the X server refused an OpenGL context"});
}

Display::Display(Kind kind, const std::string& title)
    : mVideo(kind), mWindow(OpenWindow(kind, title)), mRenderer(*mWindow) {
    mXErrors.End();
}

Sdl::Owned<SDL_Surface> SurfaceOver(Bitmap& bitmap, Uint32 format) {
    return Sdl::Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                       bitmap.width * 4, format),
                    "cannot wrap a picture");
}

} // namespace Engine
