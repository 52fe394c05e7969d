/*
 * Lays out the loading screen and links its bar to the scene loader. LoadHomeScene hands the
 * loader a callback that ends in ShowProgress, so Build must have made the bar by then.
 */
#include "screens/main/loading/LoadingPanel.h"

#include "engine/device/Device.h"
#include "theme/Theme.h"
#include "toolkit/scenes/SceneLoader.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

LoadingPanel& LoadingPanel::Build(Object& object) {
    auto& panel = object.Stretch().Add<LoadingPanel>();
    AddPicture(object, "splash", At(0, 0));
    AddLabel(object, "LOADING...", At(Anchor::BOTTOM, 0, 244, 400, 56));
    panel.mImgProcess = &AddBar(object, At(Anchor::BOTTOM, 0, 180, 560, 52), Hue::Gold).fill;
    // Matches mProgress, which also starts at 0.
    panel.mImgProcess->fillAmount = 0;
    panel.mTxtVersion = &AddLabel(object, "", At(Anchor::BOTTOM, 0, 60, 400, 40), CAPTION);
    return panel;
}

void LoadingPanel::OnStart() {
    mTxtVersion->text = "Ver: " + Device::Version();
}

void LoadingPanel::LoadHomeScene() {
    const auto onProgress = Guarded(this, [this](float progress) { ShowProgress(progress); });
    Utilities::SceneLoader::LoadScene("Main", LoadMode::Single, true, onProgress, {});
}

void LoadingPanel::ShowProgress(float progress) {
    // Reports of 0.6 and then 0.4 leave the bar at 0.6.
    mProgress = std::max(mProgress, progress);
    mImgProcess->fillAmount = mProgress;
}

} // namespace Pellbolt::UI
