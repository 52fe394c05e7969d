/*
 * Puts the main scene together and sets it going. Build spawns the battle and the panels,
 * OnCreated sees to the persistent object, and OnStart runs the initializer before the main
 * panel's Init and Ready.
 */
#include "app/scenes/HomeScene.h"

#include "app/scenes/PersistentObject.h"
#include "battle/controller/GameplayController.h"
#include "game/state/GameInitializer.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/meta/system/SystemPanel.h"
#include "services/ads/pacing/FullscreenController.h"

using namespace Engine;

namespace Pellbolt {

void HomeScene::Build(Object& scene) {
    scene.Add<HomeScene>();
    // The battle moves itself out of the scene and survives its unloading, so a return to this
    // scene finds it still there. A second one would only destroy itself.
    if (!GameplayController::Instance())
        scene.Spawn("GameplayController", &GameplayController::Build);
    scene.Spawn("MainPanel", &UI::MainPanel::Build);
    scene.Spawn("SystemPanel", &UI::SystemPanel::Build);
    scene.AddChild("FullscreenController").Add<FullscreenController>();
}

void HomeScene::OnCreated() {
    EnsurePersistentObject();
}

void HomeScene::OnStart() {
    GameInitializer::Instance().Init();
    UI::MainPanel::instance()->Init();
    UI::MainPanel::instance()->Ready();
}

} // namespace Pellbolt
