/*
 * Throws a helmet off to one side and slows it in step with its animation. Build puts the skeleton
 * and a star emitter on an object and has to come first, Init picks the skin, and Play draws a
 * side and a speed. OnUpdate then moves the object by that velocity, while events of the animation
 * switch the stars on and off, halve the velocity and at last clear it.
 */
#include "battle/enemies/EnemyHead.h"

#include "battle/GameplayConfig.h"
#include "battle/effects/ParticleMan.h"
#include "engine/assets/Sprites.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "theme/Colors.h"

using namespace Engine;

EnemyHead& EnemyHead::Build(Object& object) {
    auto& head = object.Add<EnemyHead>();
    head.mModel = &object.Add<Skeleton>("foe_helmet");
    head.mModel->onEvent.Add(&head, &EnemyHead::HandleAnimationStateEvent);
    Object& stars = object.AddChild("Stars");
    stars.SetOffset(WithY(stars.Offset(), 1.5f));
    stars.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("spell_star"),
                                                .rate = 20,
                                                .loop = true,
                                                .playOnEnable = false,
                                                .lifetime = 0.4f,
                                                .speed = 1,
                                                .size = 0.25f,
                                                .startColor = Pellbolt::Theme::GOLD,
                                                .worldSpace = true});
    head.mBloodHead = &stars.Add<ParticleMan>();
    return head;
}

void EnemyHead::Init(const std::string& skinName) {
    mModel->SetSkin(skinName);
}

void EnemyHead::Play() {
    const bool toTheRight = GameplayConfig::EasyRandom(2) == 1;
    const float speed = GameplayConfig::EasyRandom(1.5f, 3.5f);
    mModel->Play(toTheRight ? "head_off_2" : "head_off_1");
    // The draw scales both axes, so the slope of the path stays the same: a draw of 2 to the left
    // gives (-2, -0.25 * 2, 0), or (-2, -0.5, 0).
    mSpeed = Vec3{toTheRight ? 1.0f : -1.0f, -0.25f, 0} * speed;
}

void EnemyHead::OnEnabled() {
    // The last flight moved the object away, so each showing starts again from the parent's
    // origin, slightly in front of it.
    Owner().SetLocalPosition({0, 0, -0.1f});
}

void EnemyHead::OnUpdate() {
    SetPosition(Position() + mSpeed * Time::Delta());
}

void EnemyHead::HandleAnimationStateEvent(const std::string& event) {
    if (event == "blood_start")
        mBloodHead->Play();
    else if (event == "blood_end")
        mBloodHead->Stop();
    else if (event == "bounce_1")
        mSpeed = mSpeed / 2;
    else if (event == "bounce_2")
        mSpeed = {};
}
