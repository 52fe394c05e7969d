#pragma once

#include "core/math/MathUtils.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"

// Plays one of a figure's animations, at random, each time it is shown.
class AnimPlay : public Engine::Component {
public:
    AnimPlay(Engine::Skeleton& figure, std::vector<std::string> names)
        : animator(&figure), arrNameAnim(std::move(names)) {}

    void PlayAnimation() {
        if (!arrNameAnim.empty())
            animator->Play(Lumafen::MathUtils::random(arrNameAnim));
    }

    // These three are for the events of those animations.
    void HideAnim() { animator->Play("Hide"); }
    void SetIndexLayerBloodEnd() {
        Owner().SetOffset(WithZ(Owner().Offset().XY(), Owner().Offset().z + 0.3f));
        HideAnim();
    }
    void DestroyAnim() { Owner().Destroy(); }

private:
    void OnEnabled() override { PlayAnimation(); }

    Engine::Skeleton* animator;
    std::vector<std::string> arrNameAnim;
};
