#pragma once

#include "engine/scene/Component.h"

namespace Pellbolt {

namespace UI {
class LoadingPanel;
}

// The first scene. It shows its picture before the save is read, and then loads the main scene. A game that cannot
// start ends the program, saying why, before anything is saved.
class SplashScene : public Engine::Component {
public:
    static void Build(Engine::Object& scene);

private:
    void OnUpdate() override;
    void StartGame();
    Engine::Routine IELoadHome();

    UI::LoadingPanel* introPanel = nullptr;
    int mFrames = 0;
};

} // namespace Pellbolt
