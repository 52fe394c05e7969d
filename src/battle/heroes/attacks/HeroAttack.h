#pragma once

#include "battle/heroes/looks/Look.h"
#include "core/numbers/BigNumberAlpha.h"
#include "engine/scene/Component.h"

namespace Engine {
class Skeleton;
}

class EnemyControl;
class HeroControl;
class ParticleMan;

// A hero's basic attack: the hit, its splash, and the cash and health that gear draws from it. The kinds differ in how
// the blow travels.
class HeroAttack : public Engine::Component {
public:
    // For the template.
    virtual void Dress(const AttackLook& look);

    virtual void Init(HeroControl& heroControl);
    virtual void StartAtk() {}
    virtual void Attack(int animIndex);
    // Puts all its effects and shots away.
    virtual void OffAttack();

protected:
    HeroControl* mHeroControl = nullptr;

private:
    // Where an enemy is to show that it was hit; either may be null.
    struct Marks {
        Engine::Object* fx = nullptr;
        Engine::Object* model = nullptr;
    };

    Marks ShowMarks();
    void Aoe();

    std::vector<ParticleMan*> mFXsPool;
    std::vector<Engine::Skeleton*> mModelsPool;
    std::string_view mSoundName;
};
