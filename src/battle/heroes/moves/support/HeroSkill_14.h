#pragma once

#include "battle/heroes/moves/support/BuffSkill.h"

namespace Engine {
class Skeleton;
}

// The tortoise shields the team from a share of all damage.
class HeroSkill_14 : public BuffSkill {
public:
    static HeroSkill_14& Build(Engine::Object& object);

    void Skill() override;
    void OffSkill() override;

private:
    bool DimsBackgroundOnly() const override { return true; }

    std::vector<Engine::Skeleton*> mFXsPool;
};
