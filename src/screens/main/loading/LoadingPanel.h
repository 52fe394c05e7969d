#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt::UI {

// The splash picture, with the version and a bar that fills while the main scene loads.
class LoadingPanel : public PellboltBasePanel {
public:
    static LoadingPanel& Build(Engine::Object& object);

    void LoadHomeScene();
    // The bar shows the most that the loader has reported, and never shrinks.
    void ShowProgress(float progress);

private:
    void OnStart() override;

    Engine::Image* mImgProcess = nullptr;
    Engine::Label* mTxtVersion = nullptr;
    float mProgress = 0; // the highest so far
};

} // namespace Pellbolt::UI
