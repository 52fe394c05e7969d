#pragma once

#include "engine/scene/Object.h"
#include "toolkit/extensions/EventExtension.h"

namespace Utilities {

// A component that plays one effect: the one it is given, or else that of its own object.
template <class FX>
class FXController : public Engine::Component {
public:
    void Play(bool autoDeactive = false) { Effect().Play(autoDeactive); }
    // Stops it after its life time, on game time.
    void PlayAutoStop(Engine::Action onStop = {}) {
        Play();
        StartRoutine(IE_StopLater(std::move(onStop)));
    }
    void Stop() { Effect().Stop(); }
    float GetLifeTime() { return Effect().GetLifeTime(); }

    FX fx;

protected:
    FX& Effect() {
        if (!fx.container())
            fx = FX(Owner());
        return fx;
    }

private:
    Engine::Routine IE_StopLater(Engine::Action onStop) {
        co_await Engine::Seconds(GetLifeTime());
        Stop();
        Raise(onStop);
    }
};

} // namespace Utilities
