/*
 * Throws one bomb at the middle of the living enemies, then poisons in doses after it lands. Skill
 * picks the landing x, Hit shows the cloud there and starts the IEPoision routine, and each dose
 * strikes the hero's target and then its neighbours. The x field carries the landing place from
 * throw to impact, and OffSkill stops doses that are still due.
 */
#include "battle/heroes/moves/attacking/HeroSkill_13.h"

#include "battle/heroes/moves/MoveParts.h"
#include "battle/heroes/projectiles/HeroBullet.h"

using namespace Engine;
using Utilities::ComponentExtension::Free;

constexpr Vec3 AIM{0, -1.2f, 500};
// The depth is 2 less than that of AIM, which brings the cloud nearer than the landing point.
constexpr Vec3 BURST{0, -1.8f, 498};
constexpr Vec3 DOSE_OFFSET{0, 1.5f, -0.4f};
constexpr int DOSES = 4;
constexpr float POISON_SECONDS = 2;

HeroSkill_13& HeroSkill_13::Build(Object& object) {
    auto& move = object.Add<HeroSkill_13>();
    move.mHeroBullet = &HeroProjectile::Spawn<HeroBullet>(object, MoveLooks::PoisonBomb());
    move.mBombEffect = &HeroEffects::SpawnBurst(object, "Cloud", MoveLooks::PoisonCloud());
    move.mPoisionEffectsPool = {&HeroEffects::SpawnBurst(object, "Dose", MoveLooks::PoisonDose())};
    return move;
}

void HeroSkill_13::Skill() {
    const std::vector<EnemyControl*> enemies = LivingEnemies();
    float sum = 0;
    for (const EnemyControl* enemy : enemies)
        sum += enemy->Position().x;
    // Enemies at x 1, 2 and 6 have a mean of 3, so the bomb lands at 2.9. With nobody alive the
    // stored target's place is used, which also avoids dividing by zero.
    x = (enemies.empty() ? TargetPosition().x : sum / static_cast<float>(enemies.size())) - 0.1f;

    mHeroBullet->Init({x, AIM.y, AIM.z}, [this] { Hit(); });
    mHeroBullet->Launch(PositionOf(mBulletSpawnPosition), mBulletSpawnPosition.rotation);
}

void HeroSkill_13::Hit() {
    PlaySound();
    Jolt(Impact::Heavy);
    HeroEffects::Show(*mBombEffect, {x, BURST.y, BURST.z});
    IEPoisionCoroutine = StartRoutine(IEPoision());
}

Routine HeroSkill_13::IEPoision() {
    for (int dose = 0; dose < DOSES; ++dose) {
        // The wait comes first, so the doses fall 0.5, 1, 1.5 and 2 seconds after impact.
        co_await Seconds(POISON_SECONDS / DOSES);
        // The target is read afresh for each dose, so a change of target moves the remaining
        // poison to the new one.
        mIsTargetDead = Poison(mHeroControl->Target(), BlowDamage() / DOSES);
        if (mIsTargetDead)
            mHeroControl->LastHitTarget();
        AoeBeFatality(DOSES);
    }
}

bool HeroSkill_13::Poison(EnemyControl* enemy, const BigNumberAlpha& damage) {
    // Checked before the strike, so that the dose that kills still shows its bubbles but a fallen
    // enemy gets none.
    if (enemy && enemy->IsAlive())
        HeroEffects::Show(mPoisionEffectsPool, enemy->Position() + DOSE_OFFSET);
    return Strike(enemy, damage, Harm::Poison);
}

void HeroSkill_13::AoeBeFatality(float doses) {
    // With a blow of 400, 4 doses and a splash of 30 percent, each neighbour takes 100 * 0.3 = 30
    // per dose.
    const BigNumberAlpha splash = SplashOf(BlowDamage() / doses);
    if (splash.CompareTo(0.0f) > 0)
        for (EnemyControl* enemy : Battle().GetEnemiesForAoe(mHeroControl->Target()))
            Poison(enemy, splash);
}

void HeroSkill_13::OffSkill() {
    HeroSkill::OffSkill();
    // Without this the remaining doses would go on after the hero has left.
    IEPoisionCoroutine.Stop();
    Free(mPoisionEffectsPool);
}
