/*
 * Flips a toggle on a click and carries each real change to its group, its checkmark and its
 * listeners.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool on, bool notify) {
    if (std::exchange(mOn, on) == on)
        return;
    // Runs over a copy, because a listener that calls SetGroup would grow the list during the
    // loop.
    if (on && mGroup)
        for (Toggle* other : std::vector(mGroup->mToggles))
            if (other && other != this)
                other->SetOn(false, notify);
    if (checkmark)
        checkmark->SetEnabled(on);
    if (notify)
        onValueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup& group) {
    mGroup = &group;
    group.mToggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable() && (!mOn || !mGroup || mGroup->allowSwitchOff))
        SetOn(!mOn);
}

void Toggle::OnCreated() {
    Control::OnCreated();
    if (checkmark)
        checkmark->SetEnabled(mOn);
}

} // namespace Engine
