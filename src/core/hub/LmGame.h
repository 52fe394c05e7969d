#pragma once

#include "core/hub/EventDispatcher.h"
#include "core/hub/IUpdateHander.h"
#include "engine/scene/Component.h"

namespace Lumafen {

class TimeManager;
class TimerTaskManager;

// The hub: it delivers the game's events, keeps its clocks, and steps its timers and per-frame handlers.
//
//     LmGame::AddListener<CurrencyChangedEvent>(this, &CurrencyView::OnCurrencyChanged);
class LmGame : public Engine::Component {
public:
    LmGame();
    ~LmGame() override;

    // The first hub that was created, or else a new one under the persistent root.
    static LmGame& Instance();

    // Only the first call does anything.
    void Init();
    // Both initialise the hub if need be.
    TimeManager& GetTimeManager();
    TimerTaskManager& GetTimerTaskManager();

    static void RaiseEvent(const GameEvent& event) { Instance().mEventDispatcher.raise(event); }
    template <class T, class Owner, class Method>
    static void AddListener(Owner* owner, Method method) {
        Instance().mEventDispatcher.addListener<T>(owner, method);
    }
    // Never creates a hub, so it is safe while the world ends.
    template <class T, class Method>
    static void RemoveListener(const Engine::Tracked* owner, Method method) {
        if (LmGame* hub = Known())
            hub->mEventDispatcher.removeListener<T>(owner, method);
    }

    // Handlers are called after the timers, the latest first, for as long as they live: T is also Tracked.
    template <std::derived_from<IUpdateHander> T>
    void registerUpdateHandler(T* handler) {
        if (handler)
            mUpdateHandlers.push_back({handler, handler->Life()});
    }
    // Removes one registration, the earliest.
    void unregisterUpdateHandler(const IUpdateHander* handler);

    void startCoroutine(Engine::Routine routine) { StartRoutine(std::move(routine)); }

private:
    struct Registration {
        IUpdateHander* handler;
        Engine::Lifetime life;
    };

    static Engine::Handle<LmGame>& Known();

    void OnCreated() override;
    void OnStart() override { Init(); }
    void OnUpdate() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override { mEventDispatcher.clearAll(); }

    std::unique_ptr<TimeManager> mTimeManager;
    std::unique_ptr<TimerTaskManager> mTimerTaskManager;
    EventDispatcher mEventDispatcher;
    std::vector<Registration> mUpdateHandlers;
    bool mInitialized = false;
};

} // namespace Lumafen
