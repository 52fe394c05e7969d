#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Skeleton;
}

class EnemyControl;

// What an enemy's attack looks like and whom it hits. This plainest kind is a blow to the enemy's target.
class EnemyAttack : public Engine::Component {
public:
    virtual void Init(EnemyControl& enemy) { mEnemyControl = &enemy; }
    // On the attack event of the animation with that index.
    virtual void Attack(int animIndex);
    // As the animation starts.
    virtual void OnAttack() {}
    // As the enemy dies or leaves.
    virtual void OffAttack() {}

    std::string mSoundName; // empty for none

protected:
    void PlaySound() const;
    bool RollCrit() const;
    // Just in front of the target's feet; there has to be a target.
    Engine::Vec3 TargetSpot() const;
    static void Replay(Engine::Skeleton& effect);

    EnemyControl* mEnemyControl = nullptr;
};
