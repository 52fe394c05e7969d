#pragma once

#include "battle/heroes/looks/Look.h"
#include "engine/scene/Component.h"

#include <string>

class HeroControl;
class HeroSkill;
class ParticleMan;

// The lights that go with a special move. It only watches the hero's animation, and changes nothing in the fight.
class MoveFlourish : public Engine::Component {
public:
    static MoveFlourish& Build(Engine::Object& object, const HeroControl& hero, const HeroSkill& skill,
                               const FlourishLook& look);

private:
    void OnEvent(const std::string& event);

    const HeroControl* mHero = nullptr;
    const HeroSkill* mSkill = nullptr;
    ParticleMan* mCharge = nullptr;
    std::vector<ParticleMan*> mReleasesPool;
    std::vector<ParticleMan*> mStrikesPool;
};
