#pragma once

#include "engine/scene/Component.h"

namespace Pellbolt::UI {

// Sweeps a gleam across a video button every few seconds of real time.
class EffectBtnVideo : public Engine::Component {
public:
    // Over the face of a button that is no wider than the sweep.
    static EffectBtnVideo& Add(Engine::Object& button);

    Engine::Object* glow = nullptr;
    float startGlow = -188;
    float kcNeed = 376; // the length of the sweep
    float timeGlow = 1;
    float timeWaitGlow = 2;

private:
    void OnUpdate() override;

    bool isWaitGlow = true;
    float countTimeGlow = 0; // of the wait or the sweep
};

} // namespace Pellbolt::UI
