/*
 * Resolves a hero's blow: it rolls for a crit, hits the target, splashes the others and then heals
 * the hero. Dress fills the effect pools that ShowMarks draws on, and Init must set the hero
 * before Attack reads it. Subclasses call Attack at the moment their blow lands, so target and
 * stats are those of that moment.
 */
#include "battle/heroes/attacks/HeroAttack.h"

#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/looks/HeroEffects.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;
using namespace Utilities::ComponentExtension;

constexpr int PERCENT = 100;
constexpr float SPLASH_CRIT_RATIO = 2;

void HeroAttack::Dress(const AttackLook& look) {
    mSoundName = look.sound;
    mFXsPool = {&HeroEffects::SpawnBurst(Owner(), "Hit", look.hit)};
    if (!look.mark.empty())
        mModelsPool = {&HeroEffects::SpawnFlash(Owner(), "fx_hit", look.mark)};
}

void HeroAttack::Init(HeroControl& heroControl) {
    mHeroControl = &heroControl;
    OffAttack();
}

void HeroAttack::OffAttack() {
    Free(mFXsPool);
    Free(mModelsPool);
}

void HeroAttack::Attack(int /*animIndex*/) {
    HeroControl& hero = *mHeroControl;
    HeroEffects::PlaySound(mSoundName);

    const bool isCrit = GameplayConfig::EasyRandom(0, PERCENT) < hero.Crit();
    bool killed = false;
    if (EnemyControl* target = hero.Target()) {
        const Marks marks = ShowMarks();
        killed = target->BeHit(hero.Atk(), marks.fx, marks.model, isCrit, hero.CritRatio(), hero.AtkBossRatio());
        if (hero.CashOnAtk())
            target->ShowCashEffect();
    }
    Aoe();
    // The kill is reported only after Aoe, which still reads the hero's target.
    if (killed)
        hero.LastHitTarget();
    hero.HealPerAtk();
}

void HeroAttack::Aoe() {
    const HeroControl& hero = *mHeroControl;
    // An attack of 200 with 30 percent splashes for 60; without a splash the product is 0 and the
    // method stops below.
    const Lumafen::BigNumberAlpha splash = hero.Atk() * hero.AoePercent() / PERCENT;
    if (splash.CompareTo(0.0f) <= 0)
        return;

    const std::vector<EnemyControl*> others = GameplayController::Instance()->GetEnemiesForAoe(hero.Target());
    // The index is compared as a float, so a count of 2.5 would let three enemies be hit, at 0, 1
    // and 2.
    for (std::size_t i = 0; i < others.size() && static_cast<float>(i) < hero.AoeCount(); ++i) {
        // Once the main target is gone or dead, the others are still hit, but with null marks.
        const Marks marks = hero.Target() && hero.Target()->IsAlive() ? ShowMarks() : Marks{};
        if (others[i]->BeHit(splash, marks.fx, marks.model, false, SPLASH_CRIT_RATIO, 1))
            hero.LastHitTarget(*others[i]);
    }
}

HeroAttack::Marks HeroAttack::ShowMarks() {
    Marks marks;
    if (!mFXsPool.empty())
        marks.fx = &HeroEffects::Show(mFXsPool, Position()).Owner();
    if (!mModelsPool.empty())
        marks.model = &HeroEffects::Show(mModelsPool, Position()).Owner();
    return marks;
}
