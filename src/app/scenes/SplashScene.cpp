#include "app/scenes/SplashScene.h"

#include "engine/assets/AssetError.h"
#include "engine/device/Device.h"
#include "engine/scene/Object.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "game/state/GameInitializer.h"
#include "screens/main/loading/LoadingPanel.h"

using namespace Engine;

namespace Pellbolt {
namespace {

// The first frame shows the picture.
constexpr int START_FRAME = 2;

} // namespace

void SplashScene::Build(Object& scene) {
    Object& canvas = scene.AddChild("Canvas").Add<Canvas>().Owner();
    scene.Add<SplashScene>().introPanel = &canvas.Spawn("LoadingPanel", &UI::LoadingPanel::Build);
}

// Not in a routine, which would only log what fails: this way a failure ends the program.
void SplashScene::OnUpdate() {
    if (++mFrames == START_FRAME)
        StartGame();
}

void SplashScene::StartGame() {
    Font::Get(Weight::Black);
    Font::Get(Weight::Bold);
    GameInitializer& game = GameInitializer::Instance();
    game.LoadContent();
    ThrowReportedBadAsset();
    // Only now, so that a start that stops says one thing.
    Device::GetSettings().ReportWhatWasFound();
    game.Init();
    StartRoutine(IELoadHome());
}

Routine SplashScene::IELoadHome() {
    co_await NextFrame();
    introPanel->LoadHomeScene();
}

} // namespace Pellbolt
