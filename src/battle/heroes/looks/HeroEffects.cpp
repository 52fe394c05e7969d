/*
 * Turns looks into scene objects that are built inactive and then shown again and again. The Spawn
 * functions build an object with one emitter child for each layer, and bursts and flashes also get
 * an AutoHide timed to their longest part. The Show functions move an effect and start it afresh,
 * taking a member from the pool when given one. Pools must be filled with at least one spawned
 * effect beforehand.
 */
#include "battle/heroes/looks/HeroEffects.h"

#include "battle/effects/AutoHide.h"
#include "battle/effects/HealingEffect.h"
#include "battle/effects/ParticleMan.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/Skeleton.h"
#include "game/content/sound/SoundManager.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;

namespace HeroEffects {
namespace {

constexpr float LAYER_DEPTH = 0.01f;

// The longest layer decides, delays included; an empty look gives 0.
float SecondsOf(const Look& look) {
    float seconds = 0;
    for (const Layer& layer : look)
        seconds = std::max(seconds, layer.Seconds());
    return seconds;
}

ParticleMan& BuildParticles(Object& object, const Look& look) {
    // Makes nothing itself, and plays and stops the layers beneath it as one.
    object.Add<ParticleEmitter>();
    AddLayers(object, look);
    object.SetActive(false);
    return object.Add<ParticleMan>();
}

Skeleton& BuildFigure(Object& object, std::string_view figure, std::string_view animation, bool loop) {
    auto& model = object.Add<Skeleton>(figure);
    model.Play(animation, loop);
    object.SetActive(false);
    return model;
}

void Reshow(Component& effect, Vec3 position) {
    // Switched off first so that an effect still showing also starts from the beginning, and moved
    // while it is hidden.
    effect.SetActive(false);
    effect.SetPosition(position);
    effect.SetActive(true);
}

template <class T>
T& Take(std::vector<T*>& pool) {
    // The pool must not be empty, since the parent for its members is read from the first one.
    return Utilities::ComponentExtension::Obtain(pool, *pool.front()->Owner().Parent());
}

} // namespace

void AddLayers(Object& object, const Look& look) {
    Vec3 nearer;
    for (const Layer& layer : look) {
        Object& child = object.AddChild("Layer");
        // Steps towards the viewer, so that later layers cover earlier ones: the third lies at
        // -0.03. This is added to the layer's own offset, so one set Behind stays behind.
        nearer.z -= LAYER_DEPTH;
        child.SetOffset(layer.offset + nearer);
        child.SetScale(layer.scale);
        child.Add<ParticleEmitter>(layer.settings);
    }
}

ParticleMan& SpawnBurst(Object& parent, std::string name, const Look& look) {
    // The builder holds its own copy of the look, as the caller's may be a temporary.
    return parent.Spawn(std::move(name), [look](Object& object) -> ParticleMan& {
        object.Add<AutoHide>(SecondsOf(look), true);
        return BuildParticles(object, look);
    });
}

ParticleMan& SpawnAura(Object& parent, std::string name, const Look& look) {
    return parent.Spawn(std::move(name),
                        [look](Object& object) -> ParticleMan& { return BuildParticles(object, look); });
}

Skeleton& SpawnFlash(Object& parent, std::string_view figure, std::string_view animation, const Look& look) {
    // The look is copied, but figure and animation are captured as views, so their text must live
    // as long as the builder does. String literals meet this.
    return parent.Spawn(std::string(figure), [=](Object& object) -> Skeleton& {
        Skeleton& model = BuildFigure(object, figure, animation, false);
        model.realTime = true;
        AddLayers(object, look);
        // Waits for the slower of the two: a 0.5 s animation with layers of 0.8 s hides after 0.8
        // s.
        object.Add<AutoHide>(std::max(model.Duration(animation), SecondsOf(look)), true);
        return model;
    });
}

Skeleton& SpawnFigure(Object& parent, std::string_view figure, std::string_view animation, bool loop) {
    return parent.Spawn(std::string(figure),
                        [=](Object& object) -> Skeleton& { return BuildFigure(object, figure, animation, loop); });
}

ParticleMan& Show(ParticleMan& effect, Vec3 position) {
    Reshow(effect, position);
    return effect;
}

Skeleton& Show(Skeleton& effect, Vec3 position) {
    Reshow(effect, position);
    // Plays the same animation again with the same looping, so that the figure starts from its
    // first frame like the particles.
    const std::string animation = effect.AnimationName();
    effect.Play(animation, effect.Current()->IsLooping());
    return effect;
}

ParticleMan& Show(std::vector<ParticleMan*>& pool, Vec3 position) {
    return Show(Take(pool), position);
}

Skeleton& Show(std::vector<Skeleton*>& pool, Vec3 position) {
    return Show(Take(pool), position);
}

void ShowAmount(HealingEffect& effect, Vec3 position, const Lumafen::BigNumberAlpha& amount, float delay) {
    // Set before the effect is shown, so that it never appears with the amount of an earlier use.
    effect.SetHP(amount, delay);
    Reshow(effect, position);
}

Action Hider(Component& effect) {
    return Guarded(&effect, [&effect] { effect.SetActive(false); });
}

void PlaySound(std::string_view name) {
    if (!name.empty())
        Pellbolt::SoundManager::Instance().PlaySFX(name, true);
}

} // namespace HeroEffects
