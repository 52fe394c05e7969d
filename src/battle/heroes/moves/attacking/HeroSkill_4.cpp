/*
 * Turns the hero's target into a pig for a limited time instead of dealing damage. Skill shows the
 * spell and starts the IERemoveSkill routine, whose handle goes to the enemy along with the pig's
 * numbers. That routine later changes the enemy back behind a puff of smoke.
 */
#include "battle/heroes/moves/attacking/HeroSkill_4.h"

#include "battle/heroes/moves/MoveParts.h"

using namespace Engine;

constexpr Vec3 SPELL_OFFSET{0, 0.4f, -1};
constexpr Vec3 END_OFFSET{0, 0.5f, -1};
// The smoke hides the change back.
constexpr float SMOKE_SECONDS = 0.1f;

HeroSkill_4& HeroSkill_4::Build(Object& object) {
    auto& move = object.Add<HeroSkill_4>();
    move.mFX = &HeroEffects::SpawnBurst(object, "Hex", MoveLooks::Hex());
    move.mSmallFX = &HeroEffects::SpawnBurst(object, "HexEnd", MoveLooks::HexEnd());
    move.mModelFx = &HeroEffects::SpawnFigure(object, "fx_hex", "skill");
    return move;
}

void HeroSkill_4::Skill() {
    PlaySound();
    HeroEffects::Show(*mFX, TargetPosition() + SPELL_OFFSET);
    HeroEffects::Show(*mModelFx, TargetPosition() + SPELL_OFFSET + HeroEffects::IN_FRONT);
    // SkillEnd sets the speed back to 1, as the same figure is reused.
    mModelFx->timeScale = HeroControl::SLOW_MOTION_CATCH_UP;
    Jolt(Impact::Heavy);

    EnemyControl* pig = mHeroControl->Target();
    if (!pig)
        return;
    const RoutineHandle removal = Utilities::CoroutineUtil::StartCoroutine(IERemoveSkill(pig));
    // The first value is passed as it stands, the second as a share: 40 becomes 0.4.
    pig->TurnPig(removal, BigNumberAlpha(mHeroControl->Fatality().values.at(0)), Share(1));
}

Routine HeroSkill_4::IERemoveSkill(Handle<EnemyControl> pig) {
    // A boss stays a pig half as long: a duration of 6 becomes 3 seconds.
    co_await Seconds(mHeroControl->Fatality().duration / (pig->IsBoss() ? 2.0f : 1.0f));
    if (!pig || !pig->IsActive() || !pig->InPig())
        co_return;
    HeroEffects::Show(*mSmallFX, pig->Position() + END_OFFSET);
    co_await Seconds(SMOKE_SECONDS);
    // The enemy may have gone during the smoke, so the handle is tested again.
    if (pig)
        pig->RemovePig();
}

void HeroSkill_4::SkillEnd() {
    HeroSkill::SkillEnd();
    mModelFx->timeScale = 1;
}
