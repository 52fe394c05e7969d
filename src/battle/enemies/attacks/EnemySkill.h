#pragma once

#include "engine/scene/Component.h"

#include <string>

class EnemyControl;
class HeroControl;

// The world boss's skill: one of its bones reaches out to a hero and drags it off the field.
class EnemySkill : public Engine::Component {
public:
    virtual void Init(EnemyControl& enemy) { mEnemyControl = &enemy; }
    virtual void SkillStart();
    // On the animation's skill event.
    virtual void Skill();
    virtual void SkillEnd();

    std::string mSoundName; // empty for none
    std::string boneName;

private:
    EnemyControl* mEnemyControl = nullptr;
    Engine::Handle<HeroControl> target;
    Engine::Vec3 targetPosition;
};
