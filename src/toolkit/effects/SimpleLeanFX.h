#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Utilities {

// Plays short effects on widgets, on real time. The number that some return tags their tween.
class SimpleLeanFX : public Engine::Component {
public:
    SimpleLeanFX() { CreateAnimationCurves(); }

    // The scene's one host; a scene that has none gets one.
    static SimpleLeanFX& instance();

    // Pops in, wobbles and ends at scale 1.
    int Bubble(Engine::Object& target, float time, Engine::Action onFinished = {});
    int SimulateBubble(Engine::Object& target, Engine::Curve anim, float time, Engine::Action onFinished = {});
    // Fades in and out once, then is as it was.
    int SingleHightLight(Engine::Image& target, float time, Engine::Action onFinished = {});
    void Shake(Engine::Object& target, float time, float intensity, Engine::Action onFinished = {});
    void FadeIn(Engine::Image& image, float time, Engine::Action onFinished = {});
    void FadeOut(Engine::Image& image, float time, Engine::Action onFinished = {});
    // Has no look of its own, and never finishes.
    void Splash(Engine::Image& /*image*/, float /*time*/, const Engine::Action& /*onFinished*/ = {}) {}

    void CreateAnimationCurves();

    Engine::Curve mBubbleAnim;
    Engine::Curve mFadeInAndOutAnim;
    Engine::Curve mShakeAnim;
    // No effect reads these two.
    Engine::Curve mSplashAnim;
    Engine::Image* imgTest = nullptr;

private:
    void OnStart() override;
    // Runs `apply` from 0 to 1, then `restore` and `onFinished`.
    int Play(const Engine::Tracked& target, float time, std::function<void(float)> apply, Engine::Action restore,
             Engine::Action onFinished);
};

} // namespace Utilities
