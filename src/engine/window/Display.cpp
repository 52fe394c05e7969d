/*
 * Starts SDL's video system, then opens a window and its renderer while an X error handler is in
 * place. The order of Display's members matters: SDL must have loaded Xlib before the trap looks
 * for it, and the trap must be set before the window is made. NoteXError keeps a refusal in
 * trappedError, and ThrowTrappedXError turns it into an exception, either when the window fails or
 * when the trap ends.
 */
#include "engine/window/Display.h"

#include "engine/base/Refusal.h"
#include "engine/graphics/Screen.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <optional>
#include <utility>

namespace Engine {
namespace {

// Leaves room for the title bar.
constexpr float SHARE_OF_THE_DISPLAY = 0.92f;

// Of the Xlib that SDL has loaded, if the display is X.
template <class Function>
Function* FromXlib(const char* name) {
    // RTLD_NOLOAD finds the library only if it is loaded already. The dlclose below gives back
    // just the reference taken here, so the function stays valid while SDL holds its own.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return nullptr;
    void* function = dlsym(xlib, name);
    dlclose(xlib);
    return reinterpret_cast<Function*>(function);
}

// The first error since the trap was set, in words: the request that the server refused, and why.
std::optional<std::string> trappedError;

// As Xlib's own handler does, this reads only what the client knows, and asks the server nothing.
int NoteXError(void* /*display*/, void* event) {
    const XErrorEvent& error = *static_cast<const XErrorEvent*>(event);
    if (trappedError)
        return 0;
    char text[160] = "";
    if (const auto getText = FromXlib<decltype(XGetErrorText)>("XGetErrorText"))
        getText(error.display, error.error_code, text, sizeof text);
    trappedError = fmt::format("the X server refused request {}.{}: {}", error.request_code, error.minor_code, text);
    return 0;
}

void ThrowTrappedXError() {
    if (const std::optional<std::string> error = std::exchange(trappedError, std::nullopt))
        throw Refusal(Refusal::Kind::NoOpenGL, {*error});
}

Sdl::Owned<SDL_Window> OpenWindow(Display::Kind kind, const std::string& title) {
    Vec2 size = Screen::Size();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Display::Kind::OnScreen) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // One factor for both sides keeps the shape, and it never enlarges. A 1080 x 1920 game in
        // a room of 1920 x 1080 gets 1080 * 0.92 / 1920 = 0.5175, a window of 558 x 993.
        if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0)
            size = size * std::min({1.0f, static_cast<float>(room.w) / size.x,
                                    static_cast<float>(room.h) * SHARE_OF_THE_DISPLAY / size.y});
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), flags);
    if (!window) {
        // The trapped error names the refused request, so it goes before SDL's message.
        ThrowTrappedXError();
        throw Refusal(Refusal::Kind::NoOpenGL, {SDL_GetError()});
    }
    return Sdl::Owned<SDL_Window>(window);
}

} // namespace

Display::Video::Video(Kind kind) {
    // Left to itself, SDL falls back to drawing where nobody can see it.
    if (kind == Kind::OffScreen) {
        // The override outranks a driver named in the environment, which would win over the plain
        // hints below.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Refusal(Refusal::Kind::NoDisplay, {SDL_GetError()});
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::XErrorTrap::XErrorTrap() {
    // Null without a loaded Xlib, and then the trap does nothing.
    mSetHandler = FromXlib<Handler(Handler)>("XSetErrorHandler");
    trappedError.reset();
    if (mSetHandler)
        mUsual = mSetHandler(NoteXError);
}

// Puts the usual handler back when the window or the renderer throws. After End the pointer is
// null, so nothing is restored twice.
Display::XErrorTrap::~XErrorTrap() {
    if (mSetHandler)
        mSetHandler(mUsual);
}

void Display::XErrorTrap::End() {
    if (const auto setHandler = std::exchange(mSetHandler, nullptr))
        setHandler(mUsual);
    ThrowTrappedXError();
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
