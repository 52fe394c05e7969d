#pragma once

#include "engine/scene/Component.h"

namespace Pellbolt {

namespace UI {
class LoadingPanel;
}

// The first scene. It shows its picture before the save is read, and then loads the main scene.
class SplashScene : public Engine::Component {
public:
    static void Build(Engine::Object& scene);

private:
    void OnStart() override { StartRoutine(IEStart()); }
    Engine::Routine IEStart();

    UI::LoadingPanel* introPanel = nullptr;
};

} // namespace Pellbolt
