/*
 * Declares a move that launches one HeroBulletUp per living enemy and keeps pools of shells and
 * flashes for reuse between salvos.
 */
#pragma once

#include "battle/heroes/moves/HeroSkill.h"

namespace Engine {
class Skeleton;
}

class HeroBulletUp;

// The robot drops a mortar shell on every enemy.
class HeroSkill_10 : public HeroSkill {
public:
    static HeroSkill_10& Build(Engine::Object& object);

    void Skill() override;
    void OffSkill() override;
    void Hit(EnemyControl& enemy);

private:
    // PositionOf reads the bone, and Launch gets the rotation.
    SpawnPoint mBulletSpawnPosition{"mortarMuzzle", 90};
    std::vector<HeroBulletUp*> mHeroBulletsPool;
    std::vector<Engine::Skeleton*> mFXsPool;
};
