/*
 * One skeleton serves both the plain splat and the thrown head. Each show call places the overlay,
 * hands the head its picture if there is one, and then starts its animation through Play.
 */
#include "battle/effects/BloodCanvas.h"

#include "battle/effects/HeadEffect.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

BloodCanvas& BloodCanvas::Build(Object& object) {
    auto& overlay = object.Add<BloodCanvas>();
    overlay.canvasComponent = &object.Add<Canvas>();
    overlay.mSkeletonGraphic = &object.AddChild("Splat").Add<Skeleton>("screen_splat");
    overlay.mHeadEffect = &object.Add<HeadEffect>(overlay.mSkeletonGraphic, "head");
    object.SetActive(false);
    return overlay;
}

void BloodCanvas::ShowBlood() {
    Owner().MoveToFront();
    Owner().SetLocalPosition({});
    Play("exp_effect_1");
}

void BloodCanvas::ShowHead(Vec2 pos, const Sprite* imgHead) {
    // First among its siblings, the opposite end from where ShowBlood puts it.
    Owner().SetSiblingIndex(0);
    // The point has only x and y, so the overlay keeps its own depth.
    SetPosition(WithZ(pos, Position().z));
    mHeadEffect->SetWeapon(imgHead);
    Play("head_effect_1");
}

void BloodCanvas::Play(const char* animation) {
    mSkeletonGraphic->Clear();
    mSkeletonGraphic->Play(animation);
}
