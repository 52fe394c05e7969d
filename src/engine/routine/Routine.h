#pragma once

#include "engine/base/Handle.h"

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class RoutineTask;

// A timed sequence, written as a coroutine. It does nothing until a component starts it or another routine awaits it.
// One that is a method of something tracked ends when that is gone, wherever it was started.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
        explicit promise_type(Self& self, Args&... /*args*/) {
            // g++ 12 deduces a reference for the object of a method.
            if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Tracked*>)
                owner = self.Life();
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        RoutineTask* task = nullptr;
        Lifetime owner;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(mFrame, other.mFrame);
        return *this;
    }
    ~Routine() {
        if (mFrame)
            mFrame.destroy();
    }

    // Awaiting a routine runs it at once, as part of the awaiting one.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame caller);
    void await_resume() const noexcept {}

private:
    friend class RoutineTask;
    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

// Refers to a started routine. It may be empty, or outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RoutineTask> task) : mTask(task) {}

    bool IsRunning() const;
    // A routine may stop itself; it then ends at its next wait.
    void Stop() const;

private:
    Handle<RoutineTask> mTask;
};

// What a routine waits for with co_await. Make one with the functions below.
struct Wait {
    double gameSeconds = 0;
    double realSeconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return {};
}

inline Wait Seconds(double seconds) {
    return {.gameSeconds = seconds};
}

inline Wait RealSeconds(double seconds) {
    return {.realSeconds = seconds};
}

// Goes on at once if the condition holds already. The constraint keeps out the captures that g++ 12 frees twice.
template <class F>
Routine Until(F condition) {
    static_assert(std::is_trivially_copyable_v<F>, "capture only pointers, handles and numbers");
    while (!condition())
        co_await NextFrame();
}

inline Routine Finished(RoutineHandle other) {
    return Until([other] { return !other.IsRunning(); });
}

} // namespace Engine
