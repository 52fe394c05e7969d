/*
 * Moves a chicken through walking in, dropping the box and walking back. OnUpdate does the walking
 * and stops it at the far end; from there the animation's drop event carries on, spawning the
 * BoxChicken and starting the way back. Without that event the chicken would stay at the far end.
 */
#include "battle/chicken/ChickenElement.h"

#include "battle/chicken/BoxChicken.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"

using namespace Engine;

namespace {

constexpr std::string_view ANIM_WALK = "walk";
constexpr std::string_view ANIM_DROP_BOX = "drop_box";
constexpr std::string_view EVENT_DROP = "drop";

} // namespace

ChickenElement& ChickenElement::Build(Object& object) {
    auto& chicken = object.Add<ChickenElement>();
    chicken.mSkeletonAnimation = &object.AddChild("Model").Add<Skeleton>("chicken");
    return chicken;
}

void ChickenElement::OnCreated() {
    mSkeletonAnimation->onEvent.Add(this, &ChickenElement::OnAnimationEvent);
}

void ChickenElement::SetInfo(float xStart, float xEnd) {
    mXStart = xStart;
    mXEnd = xEnd;
    Walk(false);
}

void ChickenElement::Walk(bool back) {
    isMoveBack = back;
    isActiveMove = true;
    // Only the model is mirrored, so the object's own scale and the direction of movement stay
    // independent of it.
    mSkeletonAnimation->Owner().SetScale(WithX(mSkeletonAnimation->Owner().Scale(), back ? -1 : 1));
    mSkeletonAnimation->Play(ANIM_WALK, true);
}

void ChickenElement::OnUpdate() {
    if (!isActiveMove)
        return;
    Vec3 position = Position();
    position.x += (isMoveBack ? -speedMove : speedMove) * Time::Delta();
    // The position is set to the end exactly, however far the last step went beyond it, so the box
    // is dropped at the same spot at any frame rate.
    if (!isMoveBack && position.x >= mXEnd) {
        position.x = mXEnd;
        isActiveMove = false;
        mSkeletonAnimation->Play(ANIM_DROP_BOX);
    }
    SetPosition(position);
    // Checked only on the way back, since the walk in begins at this end. The object is switched
    // off, not destroyed.
    if (isMoveBack && position.x <= mXStart)
        SetActive(false);
}

void ChickenElement::OnAnimationEvent(const std::string& event) {
    if (event != EVENT_DROP)
        return;
    Walk(true);
    // Spawned beside this chicken, not below it, so that the box remains when this one is switched
    // off.
    Owner().Parent()->Spawn("Chicken", &BoxChicken::Build).SetPosition(Position());
}
