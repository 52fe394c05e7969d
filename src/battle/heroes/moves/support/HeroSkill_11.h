#pragma once

#include "battle/heroes/moves/support/BuffSkill.h"

namespace Engine {
class Skeleton;
}

// The fox strikes from the shadows, and for a while dodges blows and lands harder critical hits.
class HeroSkill_11 : public BuffSkill {
public:
    static HeroSkill_11& Build(Engine::Object& object);

    void SkillStart() override;
    void SkillEnd() override;
    void OffSkill() override;
    void Play();

private:
    Engine::Skeleton* mFX = nullptr;
};
