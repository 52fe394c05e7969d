/*
 * Shows the lights of a special move in time with the hero's animation. Build spawns one burst of
 * each kind and subscribes to the events of the model; OnEvent then shows the charge at the
 * wind-up, and a release and a strike at each blow. Hero and skill are kept as plain pointers, so
 * both must outlive the flourish.
 */
#include "battle/heroes/looks/MoveFlourish.h"

#include "battle/heroes/HeroControl.h"
#include "battle/heroes/looks/HeroEffects.h"
#include "battle/heroes/moves/HeroSkill.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"

using namespace Engine;
using namespace HeroEffects;

// Nearer than every row of fighters.
constexpr Vec3 OVER_THE_FIELD{0, 0, -60};

MoveFlourish& MoveFlourish::Build(Object& object, const HeroControl& hero, const HeroSkill& skill,
                                  const FlourishLook& look) {
    auto& flourish = object.Add<MoveFlourish>();
    flourish.mHero = &hero;
    flourish.mSkill = &skill;
    flourish.mCharge = &SpawnBurst(object, "Charge", look.charge);
    // Blows can follow each other before the last burst is over, so releases and strikes are
    // pooled, while the charge is a single effect.
    flourish.mReleasesPool = {&SpawnBurst(object, "Release", look.release)};
    flourish.mStrikesPool = {&SpawnBurst(object, "Strike", look.strike)};
    hero.Model().onEvent.Add(&flourish, &MoveFlourish::OnEvent);
    return flourish;
}

void MoveFlourish::OnEvent(const std::string& event) {
    // Events that the model raises outside the special move are ignored.
    if (!mHero->IsFatality())
        return;
    const Vec3 feet = mHero->Model().Position() + IN_FRONT;
    if (event == "slowmotion_others_start") {
        Show(*mCharge, feet);
    } else if (event == "skill") {
        Show(mReleasesPool, feet);
        Show(mStrikesPool, mSkill->TargetPosition() + OVER_THE_FIELD);
    }
}
