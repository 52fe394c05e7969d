#pragma once

#include "battle/heroes/looks/Look.h"
#include "engine/scene/Component.h"

namespace Engine {
class Skeleton;
}

namespace Lumafen {
class BigNumberAlpha;
}

class HealingEffect;
class ParticleMan;

// Makes and shows the effects of heroes. An effect is made inactive, and plays from its start whenever it is shown.
namespace HeroEffects {

inline constexpr Engine::Vec3 IN_FRONT{0, 0, -0.5f};

void AddLayers(Engine::Object& object, const Look& look);

// A burst and a flash hide themselves when they are over; an aura and a figure stay until they are hidden.
ParticleMan& SpawnBurst(Engine::Object& parent, std::string name, const Look& look);
ParticleMan& SpawnAura(Engine::Object& parent, std::string name, const Look& look);
Engine::Skeleton& SpawnFlash(Engine::Object& parent, std::string_view figure, std::string_view animation,
                             const Look& look = {});
Engine::Skeleton& SpawnFigure(Engine::Object& parent, std::string_view figure, std::string_view animation,
                              bool loop = false);

ParticleMan& Show(ParticleMan& effect, Engine::Vec3 position);
Engine::Skeleton& Show(Engine::Skeleton& effect, Engine::Vec3 position);
// The first free member of a pool.
ParticleMan& Show(std::vector<ParticleMan*>& pool, Engine::Vec3 position);
Engine::Skeleton& Show(std::vector<Engine::Skeleton*>& pool, Engine::Vec3 position);
void ShowAmount(HealingEffect& effect, Engine::Vec3 position, const Lumafen::BigNumberAlpha& amount, float delay);
// Hides the effect when called.
Engine::Action Hider(Engine::Component& effect);

// Nothing for an empty name.
void PlaySound(std::string_view name);

} // namespace HeroEffects
