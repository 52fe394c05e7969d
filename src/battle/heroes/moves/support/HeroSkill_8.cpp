/*
 * Gives each living hero an attack buff of Share(0) with an aura, and lets the shared removal end
 * both.
 */
#include "battle/heroes/moves/support/HeroSkill_8.h"

#include "battle/heroes/moves/MoveParts.h"

using namespace Engine;
using Utilities::ComponentExtension::Free;

constexpr Vec3 AURA_OFFSET{0, 0.5f, -0.4f};

HeroSkill_8& HeroSkill_8::Build(Object& object) {
    auto& move = object.Add<HeroSkill_8>();
    move.mFXsPool = {&HeroEffects::SpawnAura(object, "Valour", MoveLooks::Valour())};
    return move;
}

void HeroSkill_8::Skill() {
    Vibrate(Impact::Medium);
    for (HeroControl* hero : LivingHeroes()) {
        const Action hide = HeroEffects::Hider(HeroEffects::Show(mFXsPool, hero->Position() + AURA_OFFSET));
        // Each hero gets his own removal, but all of them wait for the caster's duration, so the
        // buffs last equally long.
        hero->BuffAtk(StartRemoval(*hero, &HeroControl::RemoveBuffAtk, hide), hide, Share(0));
    }
    PlaySound();
}

void HeroSkill_8::OffSkill() {
    HeroSkill::OffSkill();
    Free(mFXsPool);
}
