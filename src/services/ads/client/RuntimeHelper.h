#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Utilities::Services::Ads {

// The ad clients' way to the main thread, and to the app's focus and pause notices. Its first use belongs to the main
// thread. Without a running game it is a dummy, which runs nothing.
class RuntimeHelper : public Engine::Component {
public:
    // Known by its address, by which it is also removed.
    using Callback = std::shared_ptr<const std::function<void(bool)>>;

    static void Init();
    static void InitIfNeeded() { Init(); }
    static bool IsInitialized();
    static RuntimeHelper& Instance();
    // Does nothing while an action is queued or a callback is registered.
    static void DestroyProxy();

    static Engine::RoutineHandle RunCoroutine(Engine::Routine routine);
    static void EndCoroutine(Engine::RoutineHandle routine) { routine.Stop(); }

    // Any thread may call it. Throws std::invalid_argument for an empty action.
    static void RunOnMainThread(Engine::Action action);

    // Gives a callback that queues the call of this one.
    template <class... Args>
    static std::function<void(Args...)> ToMainThread(std::function<void(Args...)> action) {
        return [action](Args... args) {
            if (action)
                RunOnMainThread([action, args...] { action(args...); });
        };
    }

    static void AddFocusCallback(const Callback& callback);
    static void AddPauseCallback(const Callback& callback);
    static bool RemoveFocusCallback(const Callback& callback);
    static bool RemovePauseCallback(const Callback& callback);

private:
    void OnUpdate() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;
    void OnDisabled() override;
};

} // namespace Utilities::Services::Ads
