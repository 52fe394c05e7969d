/*
 * Gives each living hero a speed buff and an effect at his position, and starts a removal for each
 * that ends both when the time is up.
 */
#include "battle/heroes/moves/support/HeroSkill_1.h"

#include "battle/heroes/moves/MoveParts.h"

using namespace Engine;
using Utilities::ComponentExtension::Free;

constexpr Vec3 MARKER_OFFSET{0, 0, -0.4f};

HeroSkill_1& HeroSkill_1::Build(Object& object) {
    auto& move = object.Add<HeroSkill_1>();
    move.mFXsPool = {&HeroEffects::SpawnAura(object, "Tempo", MoveLooks::Tempo())};
    return move;
}

void HeroSkill_1::Skill() {
    PlaySound();
    Vibrate(Impact::Medium);
    for (HeroControl* hero : LivingHeroes()) {
        const Action hide = HeroEffects::Hider(HeroEffects::Show(mFXsPool, hero->Position() + MARKER_OFFSET));
        // Share(0) goes to the whole team, but only the caster gets the damage from Share(1). The
        // others get 0.
        const float damage = hero == mHeroControl ? Share(1) : 0;
        hero->BuffSpeed(StartRemoval(*hero, &HeroControl::RemoveBuffSpeed, hide), hide, Share(0), damage);
    }
}

void HeroSkill_1::OffSkill() {
    HeroSkill::OffSkill();
    Free(mFXsPool);
}
