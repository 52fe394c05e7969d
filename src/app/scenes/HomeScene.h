#pragma once

#include "engine/scene/Component.h"

namespace Pellbolt {

// The main scene: the battle, and the hub with every screen. It starts the hub, which starts the rest.
class HomeScene : public Engine::Component {
public:
    static void Build(Engine::Object& scene);

private:
    void OnCreated() override;
    void OnStart() override;
};

} // namespace Pellbolt
