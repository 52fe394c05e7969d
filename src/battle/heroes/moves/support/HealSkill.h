#pragma once

#include "battle/heroes/moves/HeroSkill.h"

class HealingEffect;
class HeroBulletBuff;

// A special move that throws something wholesome to allies. It heals by a multiple of the caster's attack.
class HealSkill : public HeroSkill {
public:
    void SkillStart() override;

protected:
    // A later `place` in the order of throws flies a little faster.
    void Throw(HeroBulletBuff& gift, const HeroControl& hero, int place, Engine::Action hit) const;
    void Heal(HeroControl& hero, HealingEffect& effect, float numberDelay) const;

private:
    bool DimsBackgroundOnly() const override { return true; }

    SpawnPoint mSausageSpawnPosition;
};
