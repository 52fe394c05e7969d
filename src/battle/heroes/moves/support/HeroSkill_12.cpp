/*
 * Turns the move into cash: Skill takes a value from the move's definition, lets LogicAPI work out
 * the amount, adds it to the player's currencies and shows the same amount near the caster.
 */
#include "battle/heroes/moves/support/HeroSkill_12.h"

#include "battle/effects/HealingEffect.h"
#include "battle/heroes/moves/MoveParts.h"
#include "game/state/GameState.h"

using namespace Engine;

constexpr Vec3 NUMBER_OFFSET{0, 2, -100};
constexpr float NUMBER_DELAY = 0.3f;

HeroSkill_12& HeroSkill_12::Build(Object& object) {
    auto& move = object.Add<HeroSkill_12>();
    move.mCashEffect = &object.Spawn("Cash", &HealingEffect::BuildCash);
    return move;
}

void HeroSkill_12::SkillStart() {
    HeroSkill::SkillStart();
    PlaySound();
}

void HeroSkill_12::Skill() {
    Vibrate(Impact::Medium);
    const Pellbolt::FatalityDefinition& move = mHeroControl->Fatality();
    // Without a target the ordinary values are used, as for an enemy that is no boss.
    const bool fromBoss = mHeroControl->Target() && mHeroControl->Target()->IsBoss();
    // The chosen list needs at least one entry, since at(0) throws on an empty one.
    const BigNumberAlpha cash =
        Pellbolt::LogicAPI::GetCashFromFloor(-1, (fromBoss ? move.valuesBoss : move.values).at(0));
    Pellbolt::GameData::Instance()->CurrenciesGroup().Add(Pellbolt::IDs::CURRENCY_CASH, cash);
    HeroEffects::ShowAmount(*mCashEffect, Position() + NUMBER_OFFSET, cash, NUMBER_DELAY);
}
