#pragma once

#include <cstdint>

// The bare numbers of a fighter.
struct Unit {
    int mId = 0;
    std::int64_t mHp = 0;
    std::int64_t mDamage = 0;
    float mAttackTime = 0;
    float mRetrieveTime = 0;
    float mSkillCooldown = 0;
};
