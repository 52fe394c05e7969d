#pragma once

#include "battle/heroes/looks/Look.h"
#include "engine/scene/Object.h"

// Something that a hero shoots or throws at a point. It flies in real time, so also through slow motion and pauses.
class HeroProjectile : public Engine::Component {
public:
    // Added to the depth of what it is aimed at, to fly in front of everyone.
    static constexpr float DEPTH = -100;

    // An inactive one of kind T.
    template <class T>
    static T& Spawn(Engine::Object& parent, const ProjectileLook& look) {
        return parent.Spawn("Projectile", [look](Engine::Object& object) -> T& {
            T& projectile = object.Add<T>();
            projectile.Dress(look);
            return projectile;
        });
    }

    void Init(Engine::Vec3 target, Engine::Action hitAction);
    virtual void Init(Engine::Vec3 target, Engine::Action hitAction, float speed);
    // Sets off from there, at the depth of its target.
    void Launch(Engine::Vec2 from, float rotation);

protected:
    static constexpr float HIT_DISTANCE = 0.7f;

    // Flies straight on for this frame, and tells how near to the target it came on the way.
    float Advance();
    void Arrive();

    Engine::Vec3 mTarget;
    float mSpeed = 10;

private:
    void Dress(const ProjectileLook& look);

    Engine::Action mHitAction;
};
