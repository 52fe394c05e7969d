#pragma once

#include "engine/scene/Component.h"

// Gives its object a depth by its height whenever it is shown: lower on the screen is nearer.
class OderLayerZ : public Engine::Component {
public:
    static constexpr float DepthAt(float y) { return y * 10 + 600; }

private:
    void OnStart() override;
    void OnEnabled() override;

    bool mInitialized = false;
};

// The same on every fixed step, for what moves.
class OderLayerZUpdate : public Engine::Component {
    void OnFixedStep() override;
};

// Keeps its object at the depth of splats on the ground.
class OderLayerZBlood : public Engine::Component {
    void OnFixedStep() override;
};

// Keeps its object at the depth of shadows, behind every fighter.
class OderLayerZShadown : public Engine::Component {
    void OnFixedStep() override;
};
