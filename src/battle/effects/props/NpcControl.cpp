/*
 * Walks a bystander between its place and a point offstage, with mShow making a repeated Spawn or
 * Leave do nothing. The particles start once the entrance animation is over and stop as soon as it
 * leaves.
 */
#include "battle/effects/props/NpcControl.h"

#include "battle/effects/ParticleMan.h"
#include "core/math/MathUtils.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"

using namespace Engine;
using namespace Lumafen;

namespace {

Tween WalkOff(Object& npc) {
    constexpr float OFFSTAGE_X = -8;
    constexpr float WALK_SECONDS = 1;
    // A walk still under way would pull against the new one.
    Tweens::Kill(npc);
    // The scale picks the side: an x scale of 1 leads to -8, a mirrored -1 to 8.
    return Tweens::MoveX(npc, npc.Scale().x * OFFSTAGE_X, WALK_SECONDS);
}

} // namespace

void NpcControl::Spawn() {
    if (std::exchange(mShow, true))
        return;
    mModel->Play(MathUtils::random(mAinmNameSpawn)).onComplete.Add(this, [this] {
        for (ParticleMan* particles : mParticles)
            particles->Play();
    });
    mModel->Queue(MathUtils::random(mAinmNameIdle), true);
    SetPosition({xStart, Position().y, Position().z});
    // From runs the walk backwards, from offstage to the present position, so the place from Init
    // has to be set first.
    WalkOff(Owner()).From();
}

void NpcControl::Leave() {
    if (!std::exchange(mShow, false))
        return;
    for (ParticleMan* particles : mParticles)
        particles->Stop();
    mModel->Play(MathUtils::random(mAinmNameLeave)).onComplete.Add(this, [this] { SetActive(false); });
    WalkOff(Owner());
}
