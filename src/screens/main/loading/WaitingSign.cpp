/*
 * Builds the sign hidden, so the caller has to activate the returned object to show it.
 */
#include "screens/main/loading/WaitingSign.h"

#include "theme/Theme.h"
#include "theme/parts/Spinner.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

Object& AddWaitingSign(Object& parent, std::string name, Color shade) {
    // A full turn takes 360 / 300 = 1.2 seconds.
    constexpr float DEGREES_PER_SECOND = -300;
    Object& sign = AddShade(parent, shade).Owner();
    sign.name = std::move(name);
    sign.SetActive(false);
    AddPicture(sign, "hud_waiting", At(0, 40)).Owner().Add<Spinner>(DEGREES_PER_SECOND);
    AddLabel(sign, "LOADING...", At(0, -80, 400, 60));
    return sign;
}

} // namespace Pellbolt::UI
