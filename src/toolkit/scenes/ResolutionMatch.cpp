#include "toolkit/scenes/ResolutionMatch.h"

using namespace Engine;

namespace Utilities {

void ResolutionMatch::Match() {
    constexpr float REFERENCE_ASPECT = Screen::REFERENCE_SIZE.x / Screen::REFERENCE_SIZE.y;
    constexpr float REFERENCE_WIDTH = Screen::REFERENCE_SIZE.x / PIXELS_PER_UNIT;
    const bool isTall = Screen::Aspect() <= REFERENCE_ASPECT;
    if (mCamera)
        mCamera->halfHeight = isTall ? REFERENCE_WIDTH / (2 * Screen::Aspect()) : Camera::REST_HALF_HEIGHT;
    for (Canvas* canvas : mCanvasScaler) {
        canvas->matchHeight = isTall ? 0 : 1;
        canvas->Fit();
    }
}

} // namespace Utilities
