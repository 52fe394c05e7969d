/*
 * Guards an emitter against being started or stopped twice, and finds it on first use.
 */
#include "battle/effects/ParticleMan.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Object.h"

using namespace Engine;

void ParticleMan::Play() {
    if (!ParticleSystem().IsPlaying())
        ParticleSystem().Play();
}

void ParticleMan::Stop() {
    if (ParticleSystem().IsPlaying())
        ParticleSystem().Stop();
}

void ParticleMan::PlayAt(Vec3 position) {
    // Placed before it is activated, so that an OnEnabled which shifts the object, such as
    // BloodEffect's, starts from the new point.
    SetPosition(position);
    SetActive(true);
    Play();
}

ParticleEmitter& ParticleMan::ParticleSystem() {
    if (!mParticleSystem)
        mParticleSystem = Owner().Find<ParticleEmitter>(true);
    // An emitter must be on the object or beneath it by the first call.
    return *mParticleSystem;
}
