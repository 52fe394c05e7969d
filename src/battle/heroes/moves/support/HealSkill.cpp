/*
 * Holds the steps that healing moves share: Throw sends a gift towards a hero with an action to
 * run on arrival, and Heal adds the hit points and shows the number.
 */
#include "battle/heroes/moves/support/HealSkill.h"

#include "battle/GameplayConfig.h"
#include "battle/heroes/moves/MoveParts.h"
#include "battle/heroes/projectiles/HeroBulletBuff.h"

using namespace Engine;
using Lumafen::MathUtils::random;

constexpr Vec3 NUMBER_OFFSET{0, 0.5f, -0.4f};

void HealSkill::SkillStart() {
    HeroSkill::SkillStart();
    PlaySound();
}

void HealSkill::Throw(HeroBulletBuff& gift, const HeroControl& hero, int place, Action hit) const {
    // The aim is fixed here with a little scatter, so the gift does not follow a hero who moves
    // afterwards.
    const Vec3 aim = hero.Position() + Vec3{random(-0.1f, 0.1f), 1 + random(-0.1f, 0.1f), HeroProjectile::DEPTH};
    const Vec2 from = PositionOf(mSausageSpawnPosition);
    // A base speed of 5 at place 2 gives 5 + 0.25 * 2 = 5.5.
    gift.Init(aim, std::move(hit), static_cast<float>(random(5, 7)) + 0.25f * static_cast<float>(place));
    gift.Launch(from, GameplayConfig::GetZangleFromTwoPosition(WithZ(from), aim));
}

void HealSkill::Heal(HeroControl& hero, HealingEffect& effect, float numberDelay) const {
    Vibrate(Impact::Medium);
    // The hero may have died while the gift was in the air.
    if (!hero.IsAlive())
        return;
    const BigNumberAlpha heal = mHeroControl->Atk() * Share(0);
    hero.AddHpValue(heal);
    HeroEffects::ShowAmount(effect, hero.Position() + NUMBER_OFFSET, heal, numberDelay);
}
