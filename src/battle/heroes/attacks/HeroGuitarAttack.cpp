/*
 * Adds a wave effect to the close attack: the blow is resolved first, then the wave is shown at
 * the bone set for the current attack animation.
 */
#include "battle/heroes/attacks/HeroGuitarAttack.h"

#include "battle/effects/ParticleMan.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/looks/HeroEffects.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/pools/ComponentExtension.h"

void HeroGuitarAttack::Dress(const AttackLook& look) {
    HeroCloseAttack::Dress(look);
    mGuitarWavePool = {&HeroEffects::SpawnBurst(Owner(), "Wave", look.travel.layers)};
}

void HeroGuitarAttack::Init(HeroControl& heroControl) {
    HeroCloseAttack::Init(heroControl);
    Utilities::ComponentExtension::Free(mGuitarWavePool);
}

void HeroGuitarAttack::Attack(int animIndex) {
    HeroCloseAttack::Attack(animIndex);
    // The list needs an entry for each attack animation, since at() throws on an index past its
    // end.
    const Engine::Vec3 strings = mHeroControl->Model().BonePosition(mGuitarWaveSpawnPositions.at(animIndex).bone);
    HeroEffects::Show(mGuitarWavePool, strings + HeroEffects::IN_FRONT);
}
