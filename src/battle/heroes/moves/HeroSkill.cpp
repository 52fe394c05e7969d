/*
 * Gives the special moves their common behaviour: lighting, camera, placing of the hero and
 * feedback. SkillStart must run first, because it stores the target's object that TargetPosition,
 * ZoomIn and Teleport rely on. SkillEnd closes a move normally, while OffSkill also clears shots,
 * position and zoom when the hero leaves.
 */
#include "battle/heroes/moves/HeroSkill.h"

#include "battle/GameplayConfig.h"
#include "battle/heroes/moves/MoveParts.h"
#include "battle/heroes/projectiles/HeroProjectile.h"
#include "game/content/sound/VibrationHelper.h"

using namespace Engine;
using GameplayConfig::CAMERA_ZOOM_SECONDS;

constexpr Vec3 TELEPORT_OFFSET{-1.4f, 0, 0};
constexpr Vec3 DUEL_ZOOM_OFFSET{0, -0.13f, 0};

void HeroSkill::SkillStart() {
    // The target is stored before the world boss check, so that the position helpers work in that
    // battle too.
    const EnemyControl* target = mHeroControl->Target();
    mTarget = target ? &target->Owner() : nullptr;
    mIsTargetDead = false;
    if (Battle().inWorldBoss)
        return;
    if (DimsBackgroundOnly())
        Battle().TurnOffLightTutorial();
    else
        Battle().TurnOffLight();
}

void HeroSkill::Skill() {
    PlaySound();
    LandBlow();
}

void HeroSkill::SkillEnd() {
    // DimsBackgroundOnly must answer as it did in SkillStart, or the wrong kind of dimming would
    // be lifted.
    if (DimsBackgroundOnly())
        Battle().TurnOnLightTutorial();
    else
        Battle().TurnOnLight();
}

void HeroSkill::OffSkill() {
    // A shot still on its way would fly on when the hero is next placed.
    Utilities::ComponentExtension::Free(Owner().FindAll<HeroProjectile>(true));
    Return();
    ZoomOut();
    Battle().TurnOnLight();
}

void HeroSkill::SlowMotionOtherStart() {
    mHeroControl->SlowOthersStart();
}

void HeroSkill::SlowMotionOtherEnd() {
    mHeroControl->SlowOthersEnd();
}

void HeroSkill::ZoomIn() {
    // Centres on the midpoint between hero and target, slightly lowered: with x at -4 and 2, the
    // camera goes to x = -1.
    ZoomInOn(Lerp(mHeroControl->Model().Position(), TargetPosition(), 0.5f) + DUEL_ZOOM_OFFSET);
}

void HeroSkill::ZoomInOn(Vec3 point) {
    // The world boss needs the whole screen.
    if (!Battle().inWorldBoss)
        Battle().ZoomInCamera(point, CAMERA_ZOOM_SECONDS);
}

void HeroSkill::ZoomOut() {
    Battle().ZoomOutCamera(CAMERA_ZOOM_SECONDS);
}

void HeroSkill::Teleport() {
    // Without this check TargetPosition would fall back to the hero's own place, and he would jump
    // 1.4 to the left of it.
    if (mTarget)
        mHeroControl->Model().SetPosition(TargetPosition() + TELEPORT_OFFSET);
}

void HeroSkill::Return() {
    // Rest is the local origin, so this undoes whatever world position Teleport or a move's own
    // stance has set.
    mHeroControl->Model().Owner().SetLocalPosition({});
}

Vec3 HeroSkill::TargetPosition() const {
    return mTarget ? mTarget->Position() : Position();
}

Vec2 HeroSkill::PositionOf(const SpawnPoint& point) const {
    return mHeroControl->Model().BonePosition(point.bone).XY();
}

GameplayController& HeroSkill::Battle() {
    return *GameplayController::Instance();
}

void HeroSkill::PlaySound() const {
    HeroEffects::PlaySound(mSoundName);
}

void HeroSkill::Vibrate(Impact impact) {
    if (impact == Impact::Heavy)
        Pellbolt::VibrationHelper::Instance().TriggerHeavyImpact();
    else
        Pellbolt::VibrationHelper::Instance().TriggerMediumImpact();
}

void HeroSkill::Jolt(Impact impact) {
    Battle().ShakeCamera();
    Vibrate(impact);
}
