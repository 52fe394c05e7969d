#pragma once

#include "engine/math/Curve.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "theme/Spot.h"

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

// A hero's figure on a screen, about 230 tall at scale 1.
class HeroModel : public Engine::Skeleton {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* FLOURISH = "idle2";
    static constexpr const char* BEST_SKIN = "7";

    // At rest, in the skin of its rank.
    void Show(const HeroData& hero);
    // Shows off once and comes to rest. Answers the seconds after which that is over.
    float Flourish();

    // Flashes white, along `highlightFXAnim`.
    void PlayFX(float duration);
    void StopFX();

    Engine::Curve highlightFXAnim{{0, 0}, {0.25f, 1}, {1, 0}};

private:
    Engine::Tween tweener;
};

// Standing on the spot's centre.
HeroModel& AddHeroModel(Engine::Object& parent, const Theme::Spot& spot, float scale = 1);
// The same on a pedestal. The scale is that of the two together, which leaves the model's own free for effects.
HeroModel& AddHeroOnPedestal(Engine::Object& parent, const Theme::Spot& spot, float scale = 1);

} // namespace Pellbolt::UI
