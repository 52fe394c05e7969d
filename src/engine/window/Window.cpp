/*
 * Runs the game's loop. Each pass hands all waiting SDL events to the input or the world, steps
 * the world by the real time since the last pass, draws, presents and sleeps until the next frame
 * is due. SDL's quit event, a hang-up and the world itself all end the loop through the same
 * request, and the world is notified once after it.
 */
#include "engine/window/Window.h"

#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/window/Display.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace Engine {
namespace {

using Kind = InputEvent::Kind;
using Steady = std::chrono::steady_clock;

constexpr std::chrono::milliseconds PAUSED_NAP{100};

// SDL turns SIGINT and SIGTERM into a quit; a closed terminal must end the game as gently.
volatile std::sig_atomic_t hungUp = 0;
struct sigaction usualHangUp {};

// A signal handler may do very little, so this sets a flag that Run looks at in each pass.
void OnHangUp(int /*signal*/) {
    hungUp = 1;
}

void HearHangUps() {
    hungUp = 0;
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    // System calls that the signal interrupts are resumed instead of failing, where the system
    // allows it.
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, &usualHangUp);
    // Whoever started the game asked for hang-ups to be ignored.
    if (usualHangUp.sa_handler == SIG_IGN)
        sigaction(SIGHUP, &usualHangUp, nullptr);
}

} // namespace

Window::Window(World& world, const std::string& title)
    : mWorld(world), mDisplay(std::make_unique<Display>(Display::Kind::OnScreen, title)),
      mAudio(std::make_unique<AudioOutput>()) {
    // Comes last, because the destructor that undoes it does not run if the display or the audio
    // throws.
    HearHangUps();
}

Window::~Window() {
    sigaction(SIGHUP, &usualHangUp, nullptr);
}

void Window::SetIcon(const Sprite& icon) {
    // Kept in a variable because the surface only refers to these pixels while SDL reads them.
    Bitmap pixels = icon.load();
    SDL_SetWindowIcon(&mDisplay->Native(), SurfaceOver(pixels, SDL_PIXELFORMAT_RGBA32).get());
}

void Window::Run() {
    Steady::time_point last = Steady::now();
    Steady::time_point due = last;
    while (!mWorld.IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        if (hungUp)
            mWorld.RequestQuit();
        // Set before the nap below, so that a paused game falls silent too.
        mAudio->SetPaused(mWorld.IsPaused());
        // An overlay has paused the game, but needs its own frames.
        if (SDL_GetWindowFlags(&mDisplay->Native()) & SDL_WINDOW_MINIMIZED ||
            (mWorld.IsPaused() && !mWorld.Overlay())) {
            std::this_thread::sleep_for(PAUSED_NAP);
            // Forgets the time spent napping, or the first step afterwards would get the whole
            // pause as its length.
            last = due = Steady::now();
            continue;
        }
        const Steady::time_point now = Steady::now();
        mWorld.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        mDisplay->Graphics().DrawWorld();
        mDisplay->Graphics().Present();

        // A late frame is not made up for.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / mWorld.FrameRate(), Steady::now());
        // At 60 frames a second each is due 16.7 ms after the one before. After a frame of 25 ms,
        // due is the present moment, so this returns at once and the next frame counts from there.
        std::this_thread::sleep_until(due);
    }
    mWorld.NotifyQuit();
}

// Mouse positions come in window units, which differ from the renderer's pixels on a dense
// display, so the letterbox is worked out from the window's size. A point on the black bars falls
// outside the game's screen.
Vec2 Window::ToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(&mDisplay->Native(), &width, &height);
    return Renderer::Letterbox(width, height).Inverse().Point({static_cast<float>(x), static_cast<float>(y)});
}

// SDL reports a finger as the left mouse button.
void Window::Handle(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
    case SDL_QUIT:
        return mWorld.RequestQuit();
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event);
    case SDL_KEYDOWN:
        return HandleKey(event);
    case SDL_TEXTINPUT:
        return input.Post({.kind = Kind::Text, .text = event.text.text});
    case SDL_MOUSEMOTION:
        return input.Post({Kind::Move, ToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
        return input.Post({.kind = Kind::Wheel, .notches = event.wheel.preciseY});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Post({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                        ToScreen(event.button.x, event.button.y)});
        return;
    default:
        return;
    }
}

// Typed characters arrive as text events; this handles the keys that carry none, and pasting. A
// held Escape goes back only once, while a held Backspace keeps erasing.
void Window::HandleKey(const SDL_Event& event) {
    Input& input = Input::Instance();
    const SDL_Keysym& key = event.key.keysym;
    if (key.sym == SDLK_ESCAPE && !event.key.repeat)
        input.Post({Kind::Back});
    else if (key.sym == SDLK_BACKSPACE)
        input.Post({Kind::Erase});
    else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)
        input.Post({Kind::Enter});
    else if (key.sym == SDLK_v && key.mod & KMOD_CTRL)
        input.Post({.kind = Kind::Text, .text = Sdl::Owned<char>(SDL_GetClipboardText()).get()});
}

// An overlay gives its own resume notice when it ends.
void Window::HandleWindowEvent(const SDL_Event& event) {
    const Uint8 what = event.window.event;
    // Losing the focus is only reported; it is minimizing or hiding that sends the pause notice.
    if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST)
        mWorld.NotifyFocus(what == SDL_WINDOWEVENT_FOCUS_GAINED);

    else if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN)
        mWorld.NotifyPause(true);
    else if ((what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_MAXIMIZED) &&
             !mWorld.Overlay())
        mWorld.NotifyPause(false);
}

} // namespace Engine
