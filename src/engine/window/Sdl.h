#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// Ownership of what SDL hands out. Only for the .cpp files and private headers of the engine.
namespace Engine::Sdl {

struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

[[noreturn]] inline void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

template <class T>
Owned<T> Own(T* made, const std::string& failure) {
    if (!made)
        Fail(failure);
    return Owned<T>(made);
}

} // namespace Engine::Sdl
