#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Label;
}

// A text that pops up, rises and fades each time it is shown. Take it from its pool, set it, place it and show it.
class FloatingText : public Engine::Component {
public:
    float mRadiusRandomX = 0.5f;
    float mRadiusRandomY = 0.25f;

protected:
    // The pace of the animation, which is timed in frames, and the size of the lettering.
    struct Style {
        float fps;
        float fontSize;
    };
    static constexpr Style NORMAL{30, 4.8f};
    static constexpr Style STRONG{20, 6};

    // Outlined lettering over the battlefield.
    static Engine::Label& AddLettering(Engine::Object& object);
    void Write(Engine::Label& label, std::string text, Engine::Color color, Style style);
    // Starts the animation from where the label's object is now. The label is unseen until the wait is over.
    Engine::Tween Float(Engine::Label& label, Engine::Color color, float wait = 0);

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override { mySequence.Kill(); }
    virtual void Show() = 0;

    float mFPS = NORMAL.fps;
    bool mInitialized = false;
    Engine::Tween mySequence;
};
