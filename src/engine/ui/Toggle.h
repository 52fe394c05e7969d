#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

#include <vector>

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    // Whether the one that is on can be switched off again.
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    std::vector<Handle<Toggle>> mToggles;
};

// A widget that is on or off, and that a click flips.
class Toggle : public Control {
public:
    bool IsOn() const { return mOn; }
    // Tells the listeners of a change, after those of the toggle that its group switches off.
    void SetOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup& group);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> onValueChanged;
    // Shown while it is on.
    Drawable* checkmark = nullptr;

protected:
    void OnCreated() override;

private:
    Handle<ToggleGroup> mGroup;
    bool mOn = false;
};

} // namespace Engine
