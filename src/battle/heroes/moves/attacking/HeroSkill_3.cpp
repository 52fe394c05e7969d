/*
 * Shoots a fixed set of arrows at living enemies, going round the list again when there are fewer
 * enemies than arrows. Build makes one projectile per arrow, Shoot aims and launches it, and Hit
 * deals that arrow's share of the blow when it arrives.
 */
#include "battle/heroes/moves/attacking/HeroSkill_3.h"

#include "battle/heroes/moves/MoveParts.h"
#include "battle/heroes/projectiles/HeroBullet.h"

using namespace Engine;
using Lumafen::MathUtils::random;
using Utilities::ComponentExtension::Free;

constexpr Vec3 HIT_OFFSET{-0.1f, 0, -0.4f};

HeroSkill_3& HeroSkill_3::Build(Object& object) {
    auto& move = object.Add<HeroSkill_3>();
    for (int i = 0; i < SKILL_ACTION_COUNT; ++i)
        move.mHeroBullets.push_back(&HeroProjectile::Spawn<HeroBullet>(object, MoveLooks::SpiritArrow()));
    move.mFXsPool = {&HeroEffects::SpawnBurst(object, "Hit", MoveLooks::SpiritArrowHit())};
    return move;
}

void HeroSkill_3::SkillStart() {
    HeroSkill::SkillStart();
    // Clears bursts left from the last use before new ones are shown.
    OffAttack();
    PlaySound();
}

void HeroSkill_3::Skill() {
    // The loop below counts a shot only when it finds a living enemy, so with none alive it would
    // never end.
    if (LivingEnemies().empty())
        return;
    const std::vector<EnemyControl*>& enemies = Battle().GetEnemiesForFatalityAll();
    auto next = static_cast<std::size_t>(random(3, 4));
    for (int shot = 0; shot < SKILL_ACTION_COUNT;) {
        // With 5 enemies and a start of 3, the arrows go to 3, 4 and 0; if number 4 has fallen,
        // they go to 3, 0 and 1.
        EnemyControl& enemy = *enemies[next++ % enemies.size()];
        if (enemy.IsAlive())
            Shoot(shot++, enemy);
    }
}

void HeroSkill_3::Shoot(int index, EnemyControl& enemy) {
    const auto rank = static_cast<float>(index);
    // Later arrows aim higher and fly faster, which sets them apart: the last, with rank 2, gains
    // 0.3 in height and 0.6 in speed.
    const Vec3 offset{random(-0.1f, 0.3f) - 0.5f, 1 + 0.15f * rank + random(-0.1f, 0.1f), HeroProjectile::DEPTH};
    const float speed = static_cast<float>(random(10, 12)) + 0.3f * rank;
    HeroBullet& arrow = *mHeroBullets[index];
    arrow.Init(enemy.Position() + offset, Guarded(&enemy, [this, &enemy] { Hit(enemy); }), speed);
    arrow.Launch(PositionOf(mBulletSpawnPosition), mBulletSpawnPosition.rotation);
}

void HeroSkill_3::Hit(EnemyControl& enemy) {
    Jolt(Impact::Medium);
    HeroEffects::Show(mFXsPool, enemy.Position() + HIT_OFFSET);
    // An earlier arrow may have killed this enemy. The burst still shows, but there is no damage
    // or splash, and mIsTargetDead keeps its value.
    if (!enemy.IsAlive())
        return;
    mIsTargetDead = Strike(&enemy, BlowDamage() / SKILL_ACTION_COUNT);
    Aoe();
}

void HeroSkill_3::OffAttack() {
    Free(mFXsPool);
}
