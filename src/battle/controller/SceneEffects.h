#pragma once

namespace Engine {
class Object;
}

class ParticleMan;

// The templates of the effects that belong to the battle as a whole.
namespace SceneEffects {

// Fountains over the screens, on real time. Each hides itself when it is over.
ParticleMan& BuildCashDrop(Engine::Object& object);
ParticleMan& BuildMiniCashDrop(Engine::Object& object);
ParticleMan& BuildGoldDrop(Engine::Object& object);
ParticleMan& BuildBoosterDrop(Engine::Object& object);

// Light that rises from the heroes' half of the field.
ParticleMan& BuildRevive(Engine::Object& object);

// These fill the air for as long as they play.
ParticleMan& BuildDamageBoost(Engine::Object& object);
ParticleMan& BuildAutoMoveBoost(Engine::Object& object);

} // namespace SceneEffects
