#include "app/Game.h"

#include "app/Wiring.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/PersistentObject.h"
#include "app/scenes/SplashScene.h"
#include "engine/scene/Scenes.h"

namespace Pellbolt {

void StartGame() {
    WireLayers();
    EnsurePersistentObject();

    Engine::Scenes& scenes = Engine::Scenes::Instance();
    scenes.Register("Splash", &SplashScene::Build);
    // The splash loads the game by the first name, and a restored save starts it again by the second.
    scenes.Register("Main", &HomeScene::Build);
    scenes.Register("Home", &HomeScene::Build);
    scenes.Load("Splash");
}

} // namespace Pellbolt
