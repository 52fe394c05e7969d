#include "app/scenes/SplashScene.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "game/state/GameInitializer.h"
#include "screens/main/loading/LoadingPanel.h"

using namespace Engine;

namespace Pellbolt {

void SplashScene::Build(Object& scene) {
    Object& canvas = scene.AddChild("Canvas").Add<Canvas>().Owner();
    scene.Add<SplashScene>().introPanel = &canvas.Spawn("LoadingPanel", &UI::LoadingPanel::Build);
}

Routine SplashScene::IEStart() {
    co_await NextFrame();
    GameInitializer::Instance().Init();
    co_await NextFrame();
    introPanel->LoadHomeScene();
}

} // namespace Pellbolt
