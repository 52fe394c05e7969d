/*
 * Drives a group of particle emitters as one effect. Initialize collects them once from the
 * container, unless they were handed in, and the other methods loop over GetParticleSystems, which
 * drops emitters that are gone. Play finishes in CustomFX::Play, which times the automatic hide.
 */
#include "toolkit/effects/CFX_Particle.h"

#include <algorithm>

using namespace Engine;

namespace Utilities {

CFX_Particle::CFX_Particle(Object& pContainer) : CFX_Particle(pContainer, {}, 0) {}

CFX_Particle::CFX_Particle(Object& pContainer, Emitters systems, float lifeTime)
    : CustomFX(&pContainer), mParticleSystems(std::move(systems)) {
    mLifeTime = lifeTime;
    // Initialize is final, so this call from a constructor cannot bypass an override.
    Initialize();
}

void CFX_Particle::Initialize() {
    // The container is tested first, so a call without one leaves the flag unset and a later call
    // can still do the work.
    if (!mContainer || std::exchange(mInitialized, true))
        return;
    if (mParticleSystems.empty()) {
        for (ParticleEmitter* system : mContainer->FindAll<ParticleEmitter>(true)) {
            mParticleSystems.emplace_back(system);
            // Emitters with lifetime 2 and duration 5, and lifetime 3 and duration 1, give 5.
            mLifeTime = std::max({mLifeTime, system->settings.lifetime.max, system->settings.duration});
        }
        mRenderers = mContainer->FindAll<Drawable>(true);
        available = !mParticleSystems.empty();
    }
    if (!mControllableParticle && !mParticleSystems.empty())
        mControllableParticle = mParticleSystems.front();
}

std::vector<ParticleEmitter*> CFX_Particle::GetParticleSystems() const {
    std::vector<ParticleEmitter*> systems(mParticleSystems.begin(), mParticleSystems.end());
    std::erase(systems, nullptr);
    return systems;
}

void CFX_Particle::Play(bool autoDeactive) {
    SetEnabled(true);
    Clear();
    for (ParticleEmitter* system : GetParticleSystems())
        system->Play();
    CustomFX::Play(autoDeactive);
}

void CFX_Particle::Stop() {
    for (ParticleEmitter* system : GetParticleSystems())
        system->Stop();
}

void CFX_Particle::Clear() {
    for (ParticleEmitter* system : GetParticleSystems())
        system->Clear();
}

void CFX_Particle::SetColor(Color color, bool overrideAlpha) {
    SetColors(color, color, overrideAlpha);
}

void CFX_Particle::SetColors(Color first, Color second, bool overrideAlpha) {
    for (ParticleEmitter* system : GetParticleSystems()) {
        Gradient& start = system->settings.startColor;
        // Unless overridden, each end keeps its old alpha: if that ran from 0.5 to 0.2, the first
        // colour gets 0.5 and the second 0.2.
        start = overrideAlpha ? Gradient(first, second)
                              : Gradient(first.WithAlpha(start.Evaluate(0).a), second.WithAlpha(start.Evaluate(1).a));
    }
}

void CFX_Particle::SetGradient(const Gradient& gradient) {
    for (ParticleEmitter* system : GetParticleSystems())
        system->settings.startColor = gradient;
}

void CFX_Particle::SetGradient(const Gradient& colors, const Curve& alphas) {
    Gradient merged;
    const auto addKey = [&](float time) {
        merged.keys.push_back({time, colors.Evaluate(time).WithAlpha(alphas.Evaluate(time))});
    };
    // Keys are taken at the times of both inputs. Colour keys at 0 and 1 with alpha keys at 0, 0.5
    // and 1 give five keys, the repeated times holding equal values.
    for (const Gradient::Key& key : colors.keys)
        addKey(key.time);
    for (const Curve::Key& key : alphas.keys)
        addKey(key.time);
    // The alpha times were appended after the colour times, so they are out of order until here.
    std::ranges::sort(merged.keys, {}, &Gradient::Key::time);
    SetGradient(merged);
}

} // namespace Utilities
