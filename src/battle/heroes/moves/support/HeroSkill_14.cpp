/*
 * Puts a shield over each living hero and grants a damage block of Share(0), which a removal
 * coroutine ends after the move's duration.
 */
#include "battle/heroes/moves/support/HeroSkill_14.h"

#include "battle/heroes/moves/MoveParts.h"

using namespace Engine;
using Utilities::ComponentExtension::Free;

constexpr Vec3 SHIELD_OFFSET{0, 2.6f, -0.4f};

HeroSkill_14& HeroSkill_14::Build(Object& object) {
    auto& move = object.Add<HeroSkill_14>();
    move.mFXsPool = {&HeroEffects::SpawnFigure(object, "fx_ward", "skillIdle", true)};
    return move;
}

void HeroSkill_14::Skill() {
    Vibrate(Impact::Heavy);
    for (HeroControl* hero : LivingHeroes()) {
        // The action is tied to this hero's own figure. Both the removal and the hero receive it,
        // so either has the means to hide the shield.
        const Action hide = HeroEffects::Hider(HeroEffects::Show(mFXsPool, hero->Position() + SHIELD_OFFSET));
        hero->BuffBlockDam(StartRemoval(*hero, &HeroControl::RemoveBuffBlockDam, hide), hide, Share(0));
    }
    PlaySound();
}

void HeroSkill_14::OffSkill() {
    HeroSkill::OffSkill();
    Free(mFXsPool);
}
