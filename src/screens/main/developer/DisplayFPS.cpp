/*
 * Counts frames against real time and, once a second or more has gathered, shows their average
 * rate and starts again.
 */
#include "screens/main/developer/DisplayFPS.h"

#include "engine/scene/Time.h"
#include "theme/Theme.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

DisplayFPS& DisplayFPS::Build(Object& object) {
    auto& display = At(Anchor::BOTTOM_LEFT, 92, 20, 160, 32).ApplyTo(object).Add<DisplayFPS>();
    display.txtFps = &AddLabel(object, "", Fill(), CAPTION.Tinted(GREEN).Left());
    return display;
}

void DisplayFPS::OnUpdate() {
    // While switched off, the label and both counters keep their values.
    if (!showFps)
        return;
    timeEslap += Time::RealDelta();
    ++countFrame;
    if (timeEslap < 1)
        return;
    // 60 frames in 1.02 seconds give 58.8, shown as 59.
    txtFps->text = fmt::format("FPS: {}", std::lrint(static_cast<float>(countFrame) / timeEslap));
    timeEslap = 0;
    countFrame = 0;
}

} // namespace Pellbolt::UI
