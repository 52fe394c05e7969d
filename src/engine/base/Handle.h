#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

using Action = std::function<void()>;

// Tells whether one particular Tracked is still there. The default watches nothing and is never alive.
class Lifetime {
public:
    bool IsAlive() const;
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    std::uint32_t mSlot = 0;
    std::uint32_t mGeneration = 0;
};

// The base of whatever a handle can point to or can own a listener, a tween or a routine. Main thread only.
class Tracked {
public:
    Tracked();
    // A copy is someone else: handles keep pointing at the first.
    Tracked(const Tracked& /*other*/) : Tracked() {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; }
    virtual ~Tracked();

    Lifetime Life() const { return mLife; }

protected:
    // Counts as gone from now on, ahead of the destructor.
    void Expire();

private:
    Lifetime mLife;
};

// A pointer that reads as null once its target is gone. Trivially copyable, so safe to capture anywhere.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : mTarget(target), mLife(target ? target->Life() : Lifetime{}) {}

    T* Get() const { return mLife.IsAlive() ? mTarget : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* mTarget = nullptr;
    Lifetime mLife;
};

// Wraps a callback so that it does nothing once its owner is gone.
template <class F>
auto Guarded(const Tracked* owner, F callback) {
    return [life = owner->Life(), callback = std::move(callback)]<class... Args>(Args&&... args) {
        if (life.IsAlive())
            callback(std::forward<Args>(args)...);
    };
}

} // namespace Engine
