#pragma once

#include <memory>

namespace Engine {
namespace Detail {

// Runs `release` when the world ends, before those registered earlier.
void AtWorldEnd(void (*release)());

} // namespace Detail

// The world's one T, made on first use and destroyed with the world, after all its objects. First use belongs to the
// main thread.
template <class T>
T& Shared() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        Detail::AtWorldEnd([] { instance.reset(); });
    }
    return *instance;
}

// Destroys every shared value, the latest first. The world calls this as it ends.
void ReleaseShared();

} // namespace Engine
