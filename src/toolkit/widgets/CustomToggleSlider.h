#pragma once

#include "engine/ui/Toggle.h"

namespace Engine {
class Label;
struct Sprite;
} // namespace Engine

namespace Utilities {

// An on/off switch with a knob.
class CustomToggleSlider : public Engine::Toggle {
public:
    // Makes the look follow the value; due after setting that without notice.
    void Refresh();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    Engine::Label* txtLabel = nullptr;
    Engine::Vec2 onPosition; // of the knob, from its anchors
    Engine::Vec2 offPosition;
    Engine::Object* toggleTransform = nullptr; // the knob
    Engine::Object* onObject = nullptr;
    Engine::Object* offObject = nullptr;
    const Engine::Sprite* sptOnButton = nullptr;
    const Engine::Sprite* sptOffButton = nullptr;
    bool enabledFX = true;
    Engine::Vec2 initialScale{1, 1};

protected:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void OnDisabled() override { Refresh(); }

private:
    void ScaleTo(float share);
};

} // namespace Utilities
