/*
 * Keeps a switch's knob, pictures and on/off objects in line with its value, and shrinks it while
 * it is pressed. Whatever way the value changes with notice, the listener added in OnCreated leads
 * to Refresh, which reads IsOn afresh and skips the parts that are not set.
 */
#include "toolkit/widgets/CustomToggleSlider.h"

#include "engine/scene/Object.h"
#include "toolkit/Hooks.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Utilities {

void CustomToggleSlider::OnCreated() {
    Toggle::OnCreated();
    // A screen sets the value after it has opened, and the knob must not stay behind.
    onValueChanged.Add(this, [this](bool) { Refresh(); });
}

void CustomToggleSlider::Refresh() {
    if (onObject)
        onObject->SetActive(IsOn());
    if (offObject)
        offObject->SetActive(!IsOn());
    if (auto* image = dynamic_cast<Image*>(Graphic()))
        image->sprite = IsOn() ? sptOnButton : sptOffButton;
    // Only x and y come from the settings; the knob keeps its depth.
    if (toggleTransform)
        toggleTransform->SetOffset(WithZ(IsOn() ? onPosition : offPosition, toggleTransform->Offset().z));
    ScaleTo(1);
}

void CustomToggleSlider::OnPointerDown(const PointerEvent& /*event*/) {
    ScaleTo(PRESSED_SCALE);
    Hooks::Instance().playSound(Hooks::SOUND_UI_BUTTON_CLICK);
}

void CustomToggleSlider::OnPointerUp(const PointerEvent& /*event*/) {
    ScaleTo(1);
}

void CustomToggleSlider::OnPointerClick(const PointerEvent& event) {
    Toggle::OnPointerClick(event);
    Refresh();
}

void CustomToggleSlider::ScaleTo(float share) {
    // Scaled from the initial size, not the current one, so repeated presses do not add up.
    if (enabledFX)
        Owner().SetScale(initialScale * share);
}

} // namespace Utilities
