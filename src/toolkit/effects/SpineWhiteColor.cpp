/*
 * Switches a figure between its default material and a white one, through Wear, which also
 * remembers the choice for OnUpdate.
 */
#include "toolkit/effects/SpineWhiteColor.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"

using namespace Engine;

namespace Utilities {

void SpineWhiteColor::Active(bool value) {
    active = value;
    if (!value)
        Wear(false);
}

void SpineWhiteColor::OnEnabled() {
    if (!whiteMmaterial)
        whiteMmaterial.emplace();
    if (!spineRenderer)
        spineRenderer = Owner().Get<Skeleton>();
    Wear(active);
}

void SpineWhiteColor::OnUpdate() {
    if (!active)
        return;
    if (!whiteMmaterial) {
        Log::Error("Material not found!");
        return;
    }
    whiteMmaterial->fill = fillPhase;
    // value_or hands the figure a copy of the material, so a new fill shows only once it is worn
    // again.
    Wear(mWearsFill);
}

void SpineWhiteColor::Wear(bool fill) {
    mWearsFill = fill;
    if (spineRenderer)
        spineRenderer->material = fill ? whiteMmaterial.value_or(defaultMaterial) : defaultMaterial;
}

} // namespace Utilities
