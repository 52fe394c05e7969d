/*
 * Strikes the whole field at once: Skill shows a hit on each living enemy, deals the damage
 * through LandBlow, raises the storm and slows those still alive. Each slow has its own marker and
 * a coroutine that ends both after the move's duration.
 */
#include "battle/heroes/moves/attacking/HeroSkill_9.h"

#include "battle/heroes/moves/MoveParts.h"

using namespace Engine;
using Utilities::ComponentExtension::Free;

constexpr Vec3 STORM_CENTER{0, 1, 450};
constexpr Vec3 HIT_OFFSET{0, 1.9f, -0.4f};
constexpr Vec3 MARKER_OFFSET{0, 0.8f, -0.4f};

HeroSkill_9& HeroSkill_9::Build(Object& object) {
    auto& move = object.Add<HeroSkill_9>();
    move.mFX = &HeroEffects::SpawnAura(object, "Blizzard", MoveLooks::Blizzard());
    move.mFXTargetsPool = {&HeroEffects::SpawnAura(object, "Chill", MoveLooks::Chill())};
    move.mFXsPool = {&HeroEffects::SpawnBurst(object, "Hit", MoveLooks::IceFall())};
    return move;
}

void HeroSkill_9::Skill() {
    // The hits are shown before the blow, because an enemy that dies from it is no longer in
    // LivingEnemies.
    for (const EnemyControl* enemy : LivingEnemies())
        HeroEffects::Show(mFXsPool, enemy->Position() + HIT_OFFSET);
    LandBlow();
    HeroEffects::Show(*mFX, STORM_CENTER);
    Jolt(Impact::Heavy);
    // The list is asked for again after the blow, so that the dead get neither a slow nor a
    // marker.
    for (EnemyControl* enemy : LivingEnemies())
        Slow(*enemy);
    PlaySound();
}

void HeroSkill_9::Slow(EnemyControl& enemy) {
    ParticleMan* marker = &HeroEffects::Show(mFXTargetsPool, enemy.Position() + MARKER_OFFSET);
    const RoutineHandle removal = Utilities::CoroutineUtil::StartCoroutine(IERemoveSlow(&enemy, marker));
    enemy.BuffSlow(removal, HeroEffects::Hider(*marker), Share(0));
}

Routine HeroSkill_9::IERemoveSlow(Handle<EnemyControl> enemy, ParticleMan* marker) {
    co_await Seconds(mHeroControl->Fatality().duration);
    marker->SetActive(false);
    // The enemy may be gone after the wait, so its handle is tested first. The marker is hidden
    // either way.
    if (enemy)
        enemy->RemoveBuffSlow();
}

void HeroSkill_9::SkillEnd() {
    HeroSkill::SkillEnd();
    mFX->Stop();
}

void HeroSkill_9::OffSkill() {
    HeroSkill::OffSkill();
    mFX->SetActive(false);
    Free(mFXTargetsPool);
    Free(mFXsPool);
}
