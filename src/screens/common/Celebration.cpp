/*
 * Decorates scene objects with particles and small motions. The Add functions create a group under
 * the parent, give it emitters and return it, while the others move an object that already exists.
 * Throb and Hover both attach a Swing, which keeps writing to the object around a rest value taken
 * at the time of the call. Bubble and DropIn run once and are over in about a third of a second.
 */
#include "screens/common/Celebration.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "theme/Theme.h"
#include "toolkit/effects/SimpleLeanFX.h"

#include <cmath>

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr float BUBBLE_SECONDS = 0.35f;
constexpr float DROP_SCALE = 1.5f;
constexpr float DROP_SECONDS = 0.35f;
constexpr float THROB_SHARE = 0.04f;
// A full wave takes 2π / 4, or about 1.57 seconds.
constexpr double SWING_RADIANS_PER_SECOND = 4;

// Applies a slow wave from -1 to 1 to its object, on real time and only while it shows.
class Swing : public Component {
public:
    explicit Swing(std::function<void(Object&, float)> apply) : mApply(std::move(apply)) {}

private:
    void OnUpdate() override {
        // The wave comes from the clock and not from the moment the object appeared. Objects that
        // swing therefore move in step, and one that is shown again joins in mid-wave.
        mApply(Owner(), static_cast<float>(std::sin(Time::RealNow() * SWING_RADIANS_PER_SECOND)));
    }

    std::function<void(Object&, float)> mApply;
};

} // namespace

Object& AddSparkles(Object& parent, const Spot& spot, Color color) {
    Object& object = AddGroup(parent, "Sparkles", spot);
    // The emitter covers the whole spot. Each star grows from nothing to full size at 35% of its
    // life and shrinks to nothing again, so one that lives a second peaks after 0.35 seconds.
    object.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("sparkle"),
                                                 .rate = 12,
                                                 .loop = true,
                                                 .area = spot.size,
                                                 .lifetime = {0.7f, 1.3f},
                                                 .speed = {8, 36},
                                                 .spread = 60,
                                                 .size = {26, 64},
                                                 .sizeOverLife = {{0, 0}, {0.35f, 1}, {1, 0}},
                                                 .spin = {-60, 60},
                                                 .startColor = {WHITE, color}});
    return object;
}

Object& AddHalo(Object& parent, const Spot& spot, Color color) {
    Object& halo = AddGroup(parent, "Halo", spot);
    // Sits on the group, so the rays and the sparkles grow in together.
    halo.Add<PopIn>();
    AddSunburst(halo, Fill(), color.WithAlpha(0.8f));
    // The sparkles keep to the inner 80% of the spot: 320 pixels across for a halo of 400.
    AddSparkles(halo, At(0, 0, spot.size.x * 0.8f, spot.size.y * 0.8f), color);
    return halo;
}

Object& AddStarBurst(Object& parent, const Spot& spot, float delay) {
    Object& object = AddGroup(parent, "StarBurst", spot);
    // The area is fixed, so the spray starts close to the centre however large the spot is. High
    // starting speeds with drag make the stars shoot out and then slow down.
    object.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("sparkle"),
                                                 .burst = 36,
                                                 .delay = delay,
                                                 .area = {60, 60},
                                                 .lifetime = {0.6f, 1.1f},
                                                 .speed = {350, 1100},
                                                 .gravity = 350,
                                                 .drag = 2.5f,
                                                 .size = {40, 96},
                                                 .sizeOverLife = {{0.4f, 1}, {1, 0.2f}},
                                                 .spin = {-240, 240},
                                                 .startColor = {WHITE, GOLD}});
    return object;
}

Object& AddConfetti(Object& parent, const Spot& spot) {
    Object& object = AddGroup(parent, "Confetti", spot);
    // One emitter for each colour, on a child of its own. Five colours with 14 papers each make 70
    // in all.
    for (const Color color : {GOLD, RED, GREEN, SKY, WHITE})
        object.AddChild("Paper").Add<ParticleEmitter>(ParticleSettings{.burst = 14,
                                                                       .area = {160, 40},
                                                                       .lifetime = {1.6f, 2.6f},
                                                                       .speed = {500, 1500},
                                                                       .spread = 130,
                                                                       .gravity = 800,
                                                                       .drag = 2.2f,
                                                                       .size = {16, 28},
                                                                       .height = 12,
                                                                       .rotation = {0, 360},
                                                                       .spin = {-500, 500},
                                                                       .startColor = color});
    return object;
}

void Throb(Object& object) {
    // The rest scale is captured now, so set the final scale before calling this. Later changes to
    // the scale are overwritten at the next update while the object shows.
    object.Add<Swing>(
        [rest = object.Scale()](Object& it, float wave) { it.SetScale(rest * (1 + THROB_SHARE * wave)); });
}

void Hover(Object& object, float height) {
    object.Add<Swing>([rest = object.Offset().y, height](Object& it, float wave) {
        // Half the height goes each way: a rest of 100 and a height of 12 give 94 to 106. Only y
        // is replaced, so the object can still be moved sideways by other code.
        it.SetOffset(WithY(it.Offset(), rest + height * wave / 2));
    });
}

void Bubble(Object& object) {
    Utilities::SimpleLeanFX::instance().Bubble(object, BUBBLE_SECONDS);
}

void DropIn(Object& object, float scale) {
    // The larger scale is set at once, so a target of 2 starts from 3. Calling Throb before the
    // tween ends would take a passing scale for the resting one.
    object.SetScale(scale * DROP_SCALE);
    Tweens::Scale(object, scale, DROP_SECONDS).SetEase(Ease::OutBounce).RealTime();
}

} // namespace Pellbolt::UI
