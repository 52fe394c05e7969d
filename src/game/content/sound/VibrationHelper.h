/*
 * Offers one method per kind of haptic feedback, each passing its kind to a single private Trigger
 * that asks the player's setting, except TriggerDefault, which uses the device's plain vibration
 * under the same check.
 */
#pragma once

#include "game/SoleComponent.h"
#include "game/ports/HapticsPort.h"

namespace Pellbolt {

// The one place that makes the device vibrate, if the player allows it.
class VibrationHelper : public SoleComponent<VibrationHelper> {
public:
    // SoleComponent::Instance passes this name to Spawn when it has to make the component.
    static constexpr const char* NAME = "VibrationHelper";

    void TriggerDefault();
    void TriggerVibrate() { Trigger(Feedback::Vibrate); }
    void TriggerSelection() { Trigger(Feedback::Selection); }
    void TriggerSuccess() { Trigger(Feedback::Success); }
    void TriggerWarning() { Trigger(Feedback::Warning); }
    void TriggerFailure() { Trigger(Feedback::Failure); }
    void TriggerLightImpact() { Trigger(Feedback::LightImpact); }
    void TriggerMediumImpact() { Trigger(Feedback::MediumImpact); }
    void TriggerHeavyImpact() { Trigger(Feedback::HeavyImpact); }

private:
    using Feedback = HapticsPort::Feedback;

    void OnCreated() override;
    void OnDisabled() override;
    void Trigger(Feedback feedback);
};

} // namespace Pellbolt
