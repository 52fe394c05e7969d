/*
 * Runs short effects on widgets as tweens. Each effect hands the private Play a function that
 * turns progress from 0 to 1 into a scale, an alpha or a jolt, and where needed one that restores
 * the target. The functions hold the target by reference but copy their curve, so changing a curve
 * member affects only effects started later. One component serves as host through Host():
 * instance() finds or creates it, and OnStart removes the object of any other.
 */
#include "toolkit/effects/SimpleLeanFX.h"

#include "engine/math/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "toolkit/extensions/EventExtension.h"

using namespace Engine;

namespace Utilities {
namespace {

Handle<SimpleLeanFX>& Host() {
    return Shared<Handle<SimpleLeanFX>>();
}

Curve Smooth(Curve curve) {
    for (Curve::Key& key : curve.keys)
        key.ease = Ease::Smooth;
    return curve;
}

float Jitter(float reach) {
    return Random::Default().Range(-reach, reach);
}

Vec3 InsideUnitSphere() {
    // Draws points from the surrounding cube until one lies in the sphere, which takes about two
    // tries on average.
    while (true)
        if (const Vec3 point{Jitter(1), Jitter(1), Jitter(1)}; point.Length() <= 1)
            return point;
}

// Disturbs the sine and the cosine of half the angle, so that one intensity suits both place and turn.
float Jolted(float degrees, float reach) {
    // At 0 degrees, a sine disturbed by 0.1 and an undisturbed cosine turn it by 2 * atan(0.1),
    // about 11.4 degrees.
    const float half = degrees * RADIANS_PER_DEGREE / 2;
    const Vec2 direction{std::cos(half) + Jitter(reach), std::sin(half) + Jitter(reach)};
    return 2 * std::atan2(direction.y, direction.x) / RADIANS_PER_DEGREE;
}

} // namespace

SimpleLeanFX& SimpleLeanFX::instance() {
    // An existing component is looked for first, so that one placed in the scene is not doubled.
    if (!Host())
        Host() = World::Current().Find<SimpleLeanFX>();
    if (!Host())
        Host() = &World::Current().Scene().AddChild("SimpleLeanFX").Add<SimpleLeanFX>();
    return *Host();
}

void SimpleLeanFX::OnStart() {
    // A component made by instance() is already the host by now, and so stays.
    if (!Host())
        Host() = this;
    else if (Host() != this)
        Owner().Destroy();
}

void SimpleLeanFX::CreateAnimationCurves() {
    // A scale for the bubble, but a factor on the intensity for the shake: intensity 10 reaches 11
    // at a quarter of the time and 9 at three quarters.
    mBubbleAnim = mShakeAnim = Smooth({{0, 1}, {0.25f, 1.1f}, {0.5f, 1}, {0.75f, 0.9f}, {1, 1}});
    mFadeInAndOutAnim = Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
}

int SimpleLeanFX::Play(const Tracked& target, float time, std::function<void(float)> apply, Action restore,
                       Action onFinished) {
    // Made from the two addresses alone, so different effects on one target share a tag.
    const auto tag = static_cast<int>(std::hash<const void*>()(&target) + std::hash<const void*>()(this));
    Tweens::Value(target, 0, 1, time, std::move(apply))
        .RealTime()
        .SetTag(std::to_string(tag))
        .OnComplete([restore = std::move(restore), onFinished = std::move(onFinished)] {
            // Restoring comes first, so onFinished sees the target in its final state and its own
            // changes are not overwritten.
            Raise(restore);
            Raise(onFinished);
        });
    return tag;
}

int SimpleLeanFX::Bubble(Object& target, float time, Action onFinished) {
    return SimulateBubble(target, mBubbleAnim, time, std::move(onFinished));
}

int SimpleLeanFX::SimulateBubble(Object& target, Curve anim, float time, Action onFinished) {
    // Hides the target until the first step of the tween takes a scale from the curve.
    target.SetScale(0);
    const auto apply = [&target, anim = std::move(anim)](float at) { target.SetScale(anim.Evaluate(at)); };
    const auto restore = [&target] { target.SetScale(1); };
    return Play(target, time, apply, restore, std::move(onFinished));
}

int SimpleLeanFX::SingleHightLight(Image& target, float time, Action onFinished) {
    const float alpha = target.color.a;
    const auto apply = [&target, alpha, anim = mFadeInAndOutAnim](float at) {
        // The curve scales the image's own alpha: 0.8 goes from 0 up to 0.8 and back to 0, and the
        // restore then sets 0.8 again.
        target.color.a = anim.Evaluate(at) * alpha;
    };
    const auto restore = [&target, alpha] { target.color.a = alpha; };
    return Play(target, time, apply, restore, std::move(onFinished));
}

void SimpleLeanFX::Shake(Object& target, float time, float intensity, Action onFinished) {
    const Vec3 position = target.Position();
    const float rotation = target.WorldRotation();
    const auto apply = [&target, position, rotation, intensity, anim = mShakeAnim](float at) {
        const float reach = anim.Evaluate(at) * intensity;
        // Each jolt starts from the captured position, not the present one, so the target cannot
        // drift away.
        target.SetPosition(position + InsideUnitSphere() * reach);
        target.SetWorldRotation(Jolted(rotation, reach));
    };
    const auto restore = [&target, position, rotation, scale = target.Scale()] {
        target.SetPosition(position);
        target.SetWorldRotation(rotation);
        target.SetScale(scale);
    };
    // Must precede Play, or it would also end the shake that is being started.
    Tweens::Kill(target);
    Play(target, time, apply, restore, std::move(onFinished));
}

void SimpleLeanFX::FadeIn(Image& image, float time, Action onFinished) {
    const auto apply = [&image](float at) { image.color.a = at; };
    // Applied at once, so the image does not keep its old alpha until the first step. The fade
    // ends at 1 whatever that alpha was.
    apply(0);
    Play(image, time, apply, {}, std::move(onFinished));
}

void SimpleLeanFX::FadeOut(Image& image, float time, Action onFinished) {
    const auto apply = [&image](float at) { image.color.a = 1 - at; };
    apply(0);
    Play(image, time, apply, {}, std::move(onFinished));
}

} // namespace Utilities
