#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class Skeleton;
}

namespace Utilities {

// Flashes a figure white, by a material whose fill follows `fillPhase`.
class SpineWhiteColor : public Engine::Component {
public:
    // False restores the figure at once; true shows from the next enabling.
    void Active(bool value);

    Engine::Skeleton* spineRenderer = nullptr; // the object's own when unset
    std::optional<Engine::Material> whiteMmaterial;
    Engine::Material defaultMaterial;
    float fillPhase = 0;
    bool active = false;

private:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override { Active(false); }
    void Wear(bool fill);

    bool mWearsFill = false;
};

} // namespace Utilities
