/*
 * Adds a tilted glow, clipped to the button's face, and alternates between hiding it for a wait
 * and moving it across.
 */
#include "screens/meta/evolve/EffectBtnVideo.h"

#include "engine/scene/Time.h"
#include "engine/ui/ClipRect.h"
#include "theme/Pictures.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

EffectBtnVideo& EffectBtnVideo::Add(Object& button) {
    Object& face = AddGroup(button, "Gleam", Fill(12, 8, 12, 22));
    face.Add<ClipRect>();
    auto& effect = face.Add<EffectBtnVideo>();
    effect.glow = &AddGlow(face, At(0, 0, 90, 260), WHITE.WithAlpha(0.7f)).Owner();
    effect.glow->SetRotation(-20);
    effect.glow->SetActive(false);
    return effect;
}

// With the defaults, the glow rests for 2 seconds, then travels from -188 to 188 in one, passing 0
// halfway.
void EffectBtnVideo::OnUpdate() {
    countTimeGlow += Time::RealDelta();
    if (countTimeGlow >= (isWaitGlow ? timeWaitGlow : timeGlow)) {
        countTimeGlow = 0;
        isWaitGlow = !isWaitGlow;
        glow->SetActive(!isWaitGlow);
    }
    if (!isWaitGlow)
        glow->SetOffset(WithX(glow->Offset(), startGlow + countTimeGlow / timeGlow * kcNeed));
}

} // namespace Pellbolt::UI
