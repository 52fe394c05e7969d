#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Engine {
class Label;
}

namespace Utilities {

// A tab that shows one set of objects while it is on and another while it is off.
class CustomToggleTab : public Engine::Toggle {
public:
    Engine::Image* ImgBackground() const { return dynamic_cast<Engine::Image*>(Graphic()); }
    Engine::Image* ImgCheckmark() const { return dynamic_cast<Engine::Image*>(checkmark); }

    void Refresh();
    void OnValueChanged(bool /*isOn*/) { Refresh(); }
    void OnPointerClick(const Engine::PointerEvent& event) override;

    Engine::Label* txtLabel = nullptr;
    std::vector<Engine::Object*> contentsInActive;   // shown while on
    std::vector<Engine::Object*> contentsInDeactive; // shown while off
    // Each of these pairs counts only when both are set.
    const Engine::Sprite* sptActiveBackground = nullptr;
    const Engine::Sprite* sptInactiveBackground = nullptr;
    Engine::Color colorActiveBackground = Engine::CLEAR;
    Engine::Color colorInactiveBackground = Engine::CLEAR;
    Engine::Vec2 sizeActive;
    Engine::Vec2 sizeDeactive;
    bool isLocked = false;
    Engine::Action OnClickOnLock;

protected:
    void OnEnabled() override { onValueChanged.Add(this, &CustomToggleTab::OnValueChanged); }
    void OnDisabled() override { onValueChanged.Remove(this, &CustomToggleTab::OnValueChanged); }
};

} // namespace Utilities
