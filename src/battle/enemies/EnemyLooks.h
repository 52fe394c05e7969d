#pragma once

#include "engine/math/Color.h"

namespace Engine {
class Object;
class Skeleton;
} // namespace Engine

class EnemyBullet;
class ParticleMan;

// The templates of what enemies throw, cast and kick up. Each is inactive until it is needed.
namespace EnemyLooks {

// The stuff that an attack is made of.
struct Element {
    const char* piece; // the sprite of what flies about
    Engine::Color pieceColor;
    Engine::Color cloud;
};

// For the feet of a hero that is hit.
ParticleMan& BuildHit(Engine::Object& object, const Element& element);
// For the ground that a boss pounds.
ParticleMan& BuildQuake(Engine::Object& object, const Element& element);
ParticleMan& BuildCashSpill(Engine::Object& object);
// Stays active, and shows nothing until it is played.
ParticleMan& BuildOinks(Engine::Object& object);
EnemyBullet& BuildBullet(Engine::Object& object, const char* sprite, float speed, Engine::Color trail);
// A figure that is ready to replay that animation.
Engine::Skeleton& BuildFigure(Engine::Object& object, const char* figure, const char* skin, const char* animation);

} // namespace EnemyLooks
