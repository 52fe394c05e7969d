#pragma once

#include "engine/ui/Canvas.h"

#include <vector>

namespace Utilities {

// Fits a camera and canvases to the screen: a tall screen keeps the reference width, any other the reference height.
class ResolutionMatch : public Engine::Component {
public:
    void Match();

    Engine::Camera* mCamera = nullptr;
    std::vector<Engine::Canvas*> mCanvasScaler;

private:
    void OnEnabled() override { Match(); }
};

} // namespace Utilities
