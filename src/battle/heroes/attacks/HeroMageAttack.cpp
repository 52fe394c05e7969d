/*
 * Shows a line effect between a bone of the hero and a point near the target, then resolves the
 * hit in the same call. Attack stores the animation index because Hit takes none and passes the
 * stored one to the base attack. Without a target the base attack isn't reached, so there is no
 * splash or healing either.
 */
#include "battle/heroes/attacks/HeroMageAttack.h"

#include "battle/GameplayConfig.h"
#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/looks/HeroEffects.h"
#include "core/math/MathUtils.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;
using Lumafen::MathUtils::random;

void HeroMageAttack::Dress(const AttackLook& look) {
    HeroAttack::Dress(look);
    mHeroLinesPool = {&HeroEffects::SpawnBurst(Owner(), "Line", look.travel.layers)};
}

void HeroMageAttack::OffAttack() {
    HeroAttack::OffAttack();
    Utilities::ComponentExtension::Free(mHeroLinesPool);
}

void HeroMageAttack::Attack(int pAnimIndex) {
    animIndex = pAnimIndex;
    const EnemyControl* target = mHeroControl->Target();
    if (!target)
        return;
    // The point lies within 0.2 to either side of the target and 1.0 to 1.6 above it.
    const Vec3 aim = target->Position() + Vec3{random(-0.1f, 0.3f) - 0.1f, random(-0.3f, 0.3f) + 1.3f, 0};
    DrawLine(mHeroControl->Model().BonePosition(mLineSpawnPosition.bone), aim);
    Hit();
}

void HeroMageAttack::DrawLine(Vec3 from, Vec3 to) {
    // The effect sits halfway between the ends because its layers are stretched to the full
    // length: from x 0 to x 4 it is centred on 2 and 4 long.
    Object& line = HeroEffects::Show(mHeroLinesPool, WithZ(Lerp(from.XY(), to.XY(), 0.5f), from.z)).Owner();
    line.SetWorldRotation(GameplayConfig::GetZangleFromTwoPosition(from, to));

    // A layer with a height of its own is the line itself; the others are strewn along it.
    const float length = (to - from).XY().Length();
    for (ParticleEmitter* layer : line.FindAll<ParticleEmitter>()) {
        if (layer->settings.height)
            layer->settings.size = length;
        else
            layer->settings.area.x = length;
    }
}
