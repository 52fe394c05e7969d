/*
 * Rewrites only the z of a position, either from its height or to a fixed depth. Components that
 * act on fixed steps override any other depth set in between.
 */
#include "battle/effects/OderLayerZ.h"

using namespace Engine;

namespace {

// On the scale of DepthAt, this matches a height of 0.91, and the shadows' depth one of 10.9.
constexpr float BLOOD_DEPTH = 609.1f;
constexpr float SHADOW_DEPTH = 709;

void SetDepth(Component& target, float z) {
    target.SetPosition(WithZ(target.Position().XY(), z));
}

void SortByHeight(Component& target) {
    SetDepth(target, OderLayerZ::DepthAt(target.Position().y));
}

} // namespace

void OderLayerZ::OnStart() {
    mInitialized = true;
    SortByHeight(*this);
}

void OderLayerZ::OnEnabled() {
    if (mInitialized)
        SortByHeight(*this);
}

void OderLayerZUpdate::OnFixedStep() {
    SortByHeight(*this);
}

void OderLayerZBlood::OnFixedStep() {
    SetDepth(*this, BLOOD_DEPTH);
}

void OderLayerZShadown::OnFixedStep() {
    SetDepth(*this, SHADOW_DEPTH);
}
