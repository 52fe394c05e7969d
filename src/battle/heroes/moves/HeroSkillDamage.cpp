/*
 * Turns the hero's attack and the move's percentages into damage and deals it. Direct hits, splash
 * and poison go through Strike, which skips missing or fallen enemies and credits the kill, so
 * callers need not check first.
 */
#include "battle/heroes/moves/HeroSkill.h"
#include "battle/heroes/moves/MoveParts.h"

using Lumafen::BigNumberAlpha;

constexpr const char* DEATH_ANIMATION = "die_3";
constexpr float CRIT_RATIO = 2;

float HeroSkill::Share(std::size_t index) const {
    // An index beyond the move's values throws, since at() checks the range.
    return mHeroControl->Fatality().values.at(index) / PERCENT;
}

BigNumberAlpha HeroSkill::BlowDamage() const {
    // The percentage comes on top of a normal attack: with Atk 100 and atk 250, the blow is 100 *
    // (2.5 + 1) = 350.
    return mHeroControl->Atk() * (mHeroControl->Fatality().atk / PERCENT + 1);
}

BigNumberAlpha HeroSkill::SplashOf(const BigNumberAlpha& damage) const {
    return damage * mHeroControl->Fatality().aoePercent / PERCENT;
}

std::vector<EnemyControl*> HeroSkill::LivingEnemies() {
    std::vector<EnemyControl*> enemies = Battle().GetEnemiesForFatalityAll();
    // Works on its own vector, so the controller's list keeps its fallen enemies.
    std::erase_if(enemies, [](const EnemyControl* enemy) { return !enemy->IsAlive(); });
    return enemies;
}

bool HeroSkill::Strike(EnemyControl* enemy, const BigNumberAlpha& damage, Harm harm) const {
    if (!enemy || !enemy->IsAlive())
        return false;
    // Both methods take the same arguments, so only the choice of method depends on the harm.
    const auto hurt = harm == Harm::Poison ? &EnemyControl::BePoision : &EnemyControl::BeFatality;
    const bool killed =
        (enemy->*hurt)(damage, mHeroControl->AtkBossRatio(), true, true, true, DEATH_ANIMATION, false, CRIT_RATIO);
    if (killed)
        mHeroControl->LastHitTarget(*enemy);
    return killed;
}

void HeroSkill::LandBlow() {
    // Stored before the splash, so deaths among the neighbours do not change it.
    mIsTargetDead = Strike(mHeroControl->Target(), BlowDamage());
    Aoe();
    if (mIsTargetDead)
        mHeroControl->LastHitTarget();
}

void HeroSkill::Aoe() const {
    const BigNumberAlpha splash = SplashOf(BlowDamage());
    if (splash.CompareTo(0.0f) > 0)
        for (EnemyControl* enemy : Battle().GetEnemiesForAoe(mHeroControl->Target()))
            Strike(enemy, splash);
}
