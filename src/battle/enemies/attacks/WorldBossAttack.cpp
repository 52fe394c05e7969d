/*
 * Strikes several heroes at random with one blow, and a single roll decides whether it is critical
 * for all of them.
 */
#include "battle/enemies/attacks/WorldBossAttack.h"

#include "battle/controller/GameplayController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "engine/math/Random.h"

namespace {

constexpr int MOST_DRAWS = 5;
constexpr int MOST_VICTIMS = 3;

} // namespace

void WorldBossAttack::Attack(int /*animIndex*/) {
    PlaySound();
    const bool isCrit = RollCrit();
    // A copy, as a reserve takes the place of a hero that falls.
    std::vector<HeroControl*> heroes = GameplayController::Heroes();
    // A drawn hero leaves the list, so none is hit twice. A dead one costs a draw but is no
    // victim: two dead among five draws still leave three hits, three dead leave two.
    for (int draws = 0, victims = 0; draws < MOST_DRAWS && victims < MOST_VICTIMS && !heroes.empty(); ++draws) {
        const auto drawn = heroes.begin() + Engine::Random::Default().Range(0, static_cast<int>(heroes.size()));
        HeroControl& hero = **drawn;
        heroes.erase(drawn);
        if (!hero.IsAlive())
            continue;
        ++victims;
        if (hero.BeHit(mEnemyControl->Atk(), isCrit))
            mEnemyControl->LastHitTarget();
    }
}
