/*
 * Places the tutorial's hole over a target, fits four borders around it and steers the pointing
 * hand. A step normally calls FocusToTargetImmediately, which also switches the mask on, and then
 * ShowInfo for the hand. Both can repeat themselves through IE_PostCheck over the next frames.
 * Meanwhile OnUpdate keeps the borders closed around the hole and the hole as large as the target.
 */
#include "toolkit/tutorial/HoledLayerMask.h"

#include "engine/scene/Anchor.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/Hooks.h"
#include "toolkit/extensions/TransformExtension.h"

using namespace Engine;

namespace Utilities {
namespace {

constexpr int POST_CHECK_FRAMES = 5;
constexpr float FLIPPED_DEGREES = 90;
constexpr std::string_view ANIM_TAP = "tap_1";
constexpr std::string_view ANIM_HOLD = "hold_1";

} // namespace

void HoledLayerMask::OnEnabled() {
    Hooks::Instance().setTutorialForced(mForceTutorial);
    for (Image* border : Borders())
        border->SetActive(mForceTutorial);
    mBounds = TransformExtension::Bounds(*rectContainer);
    // Each border is pinned at its outer edge, so a change of size moves only the edge that faces
    // the hole.
    imgTop->Owner().SetPivot(Anchor::TOP);
    imgBot->Owner().SetPivot(Anchor::BOTTOM);
    imgLeft->Owner().SetPivot(Anchor::LEFT);
    imgRight->Owner().SetPivot(Anchor::RIGHT);
}

void HoledLayerMask::OnDisabled() {
    Hooks::Instance().setTutorialForced(false);
}

void HoledLayerMask::OnUpdate() {
    FitBorders();
    // Only the size is followed here; the position is set when focusing.
    if (mCurrentTarget && !mTweening)
        imgHole->Owner().SetSizeDelta(mCurrentTarget->Size() * mCurrentTarget->Scale());
}

// Top and bottom span the full width, while left and right fill just the band beside the hole, so
// no two overlap. With bounds of 1000 by 600 and a hole from (400, 200) to (600, 300), left and
// right are 400 by 100, the top is 300 high and the bottom 200.
void HoledLayerMask::FitBorders() {
    const Rect hole = TransformExtension::Bounds(imgHole->Owner());
    imgLeft->Owner().SetSizeDelta({hole.min.x - mBounds.min.x, hole.Size().y});
    imgRight->Owner().SetSizeDelta({mBounds.max.x - hole.max.x, hole.Size().y});
    imgTop->Owner().SetSizeDelta({mBounds.Size().x, mBounds.max.y - hole.max.y});
    imgBot->Owner().SetSizeDelta({mBounds.Size().x, hole.min.y - mBounds.min.y});
    // The side borders are only as tall as the hole, so they have to move up and down with it.
    for (Image* side : {imgLeft, imgRight})
        side->Owner().SetOffset(WithY(side->Owner().Offset(), hole.Center().y));
}

void HoledLayerMask::FocusToTargetImmediately(Object& target, bool forceTutorial, bool postChecking) {
    // Set before the mask is switched on, because OnEnabled reads it to decide whether to show the
    // borders.
    mForceTutorial = forceTutorial;
    Active(true);
    // Measured again here, as a mask that is already on may not pass through OnEnabled.
    mBounds = TransformExtension::Bounds(*rectContainer);
    mCurrentTarget = &target;

    Object& hole = imgHole->Owner();
    hole.SetPosition(target.Position());
    hole.SetSizeDelta(target.Size());
    // The target's position is that of its pivot, so the hole is shifted to the target's middle. A
    // target 100 wide with its pivot on the left edge moves it 50 to the right.
    hole.SetOffset(hole.Offset() + WithZ(target.Size() * (Anchor::CENTER - target.Pivot())));
    // Lets the pointer through to the widget below.
    imgHole->catchesPointer = false;
    // Now, so that no frame is drawn or clicked with the borders of the step before.
    FitBorders();

    if (!postChecking)
        return;
    mHandModel->Owner().SetRotation(0);
    mTweenAnimation.Restart();
    if (mHandModel->AnimationName() != ANIM_TAP)
        mHandModel->Play(ANIM_TAP, true);
    // Passing false ends the repetition: the repeated calls only place the hole again, and neither
    // restart the hand nor start further routines. The lambda holds a plain reference to a target
    // that may go away within those frames, hence Guarded.
    const auto refocus = [this, &target, forceTutorial] { FocusToTargetImmediately(target, forceTutorial, false); };
    StartRoutine(IE_PostCheck(Guarded(&target, refocus)));
}

void HoledLayerMask::ShowInfo(bool postChecking) {
    if (mCurrentTarget && mCurrentTarget->IsActive()) {
        MoveHand(mCurrentTarget->Position().XY());
        // With post-checking the hand is moved at once but stays as it was until the first repeat,
        // which passes false and shows it.
        if (!postChecking)
            ShowHand(true);
        HideInfoText();
    }
    if (postChecking)
        StartRoutine(IE_PostCheck([this] { ShowInfo(false); }));
}

void HoledLayerMask::ShowInfo(Vec2 posHand, bool postChecking) {
    MoveHand(posHand);
    if (postChecking)
        StartRoutine(IE_PostCheck([this, posHand] { ShowInfo(posHand, false); }));
    else
        ShowHand(true);
}

// The check first runs on the next frame, not at once. `check` is taken by value because the
// coroutine outlives the call that started it.
Routine HoledLayerMask::IE_PostCheck(Action check) {
    for (int frame = 0; frame < POST_CHECK_FRAMES; ++frame) {
        co_await NextFrame();
        check();
    }
}

void HoledLayerMask::FlipHand() {
    mHandModel->Owner().SetRotation(FLIPPED_DEGREES);
}

void HoledLayerMask::Hold() {
    // Without a running hand movement this does nothing, so the tap animation goes on.
    if (!mTweenAnimation.IsActive())
        return;
    mTweenAnimation.Pause();
    mHandModel->Play(ANIM_HOLD, true);
}

// Switching off also hides the hand and the text, so they do not come back by themselves when the
// mask is next switched on.
void HoledLayerMask::Active(bool value) {
    if (!value) {
        ShowHand(false);
        HideInfoText();
    }
    SetEnabled(value);
    SetActive(value);
}

void HoledLayerMask::MoveHand(Vec2 position) {
    // Keeps the hand's own depth.
    mHand->SetPosition(WithZ(position, mHand->Position().z));
}

void HoledLayerMask::ShowHand(bool shown) {
    mHand->SetActive(shown);
    mHandModel->color = WHITE.WithAlpha(shown ? 1 : 0);
}

void HoledLayerMask::HideInfoText() {
    if (mTxtInfo)
        mTxtInfo->SetActive(false);
}

} // namespace Utilities
