/*
 * Checks the player's setting before each vibration, and ties the haptic generators to the life of
 * the sole component.
 */
#include "game/content/sound/VibrationHelper.h"

#include "engine/device/Device.h"
#include "game/state/GameData.h"
#include "game/state/player/GameConfigGroup.h"

namespace Pellbolt {
namespace {

// Without game data there is no setting to ask, so the answer is no.
bool IsAllowed() {
    return GameData::Instance() && GameData::Instance()->GameConfigGroup().EnableVibration();
}

} // namespace

void VibrationHelper::OnCreated() {
    // Must come first: it registers the component, which IsTheOne then tests.
    SoleComponent::OnCreated();
    if (IsTheOne())
        HapticsPort::Instance().PrepareGenerators();
}

void VibrationHelper::OnDisabled() {
    // A surplus copy must not release what the registered one prepared.
    if (IsTheOne())
        HapticsPort::Instance().ReleaseGenerators();
}

void VibrationHelper::TriggerDefault() {
    if (IsAllowed())
        Engine::Device::Vibrate();
}

void VibrationHelper::Trigger(Feedback feedback) {
    if (IsAllowed())
        HapticsPort::Instance().Play(feedback);
}

} // namespace Pellbolt
