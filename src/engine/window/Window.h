#pragma once

#include "engine/math/Vec.h"

#include <memory>
#include <string>

union SDL_Event;

namespace Engine {

class AudioOutput;
class Display;
class World;
struct Sprite;

// The game's window: it steps and draws the world, and passes on what the player and the desktop do. Throws where there
// is no display or no OpenGL.
class Window {
public:
    Window(World& world, const std::string& title);
    ~Window();

    void SetIcon(const Sprite& icon);
    // Until the window is closed, the process is told to end (SIGINT, SIGTERM, SIGHUP) or the game asks to; then gives
    // the quit notice.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;

    World& mWorld;
    std::unique_ptr<Display> mDisplay;
    std::unique_ptr<AudioOutput> mAudio;
};

} // namespace Engine
