#pragma once

#include "engine/graphics/Camera.h"
#include "game/SoleComponent.h"

namespace Pellbolt {

// The camera that the screens are seen through. It stays at rest while the battle's camera zooms and shakes.
class UICamera : public SoleComponent<UICamera> {
public:
    static constexpr const char* NAME = "UICamera";

    static UICamera& Build(Engine::Object& object) {
        auto& self = object.Add<UICamera>();
        self.mCamera = &object.Add<Engine::Camera>();
        return self;
    }

    Engine::Camera& Camera() const { return *mCamera; }

private:
    Engine::Camera* mCamera = nullptr;
};

} // namespace Pellbolt
