/*
 * Keeps an active flag apart from the engine's enabled state, so that an inactive button can still
 * take a click and run a substitute action. Pointer events scale the button and its related
 * objects about a chosen pivot, and changes of the active flag switch the image between its normal
 * and grey looks. The normal sprite is recorded before the first switch, since later ones restore
 * from it.
 */
#include "toolkit/widgets/JustButton.h"

#include "engine/scene/Anchor.h"
#include "engine/scene/Object.h"
#include "toolkit/Hooks.h"
#include "toolkit/extensions/EventExtension.h"

#include <array>

using namespace Engine;

namespace Utilities {
namespace {

// In the order of PivotForScale.
constexpr std::array PIVOTS{Anchor::BOTTOM,    Anchor::TOP,          Anchor::TOP_LEFT, Anchor::BOTTOM_LEFT,
                            Anchor::TOP_RIGHT, Anchor::BOTTOM_RIGHT, Anchor::CENTER};

// The rectangle stays where it is.
void SetPivot(Object& rect, Vec2 pivot) {
    if (rect.Pivot() == pivot)
        return;
    // Moves the position by as much as the pivot moves within the rectangle: from 0.5 to 0 on a
    // width of 100, local x drops by 50.
    const Vec3 position = rect.LocalPosition() - WithZ((rect.Pivot() - pivot) * rect.Size());
    rect.SetPivot(pivot);
    rect.SetLocalPosition(position);
}

} // namespace

void JustButton::SetEnable(bool value) {
    mActive = value;
    // With a substitute action the component stays enabled, or the click would not arrive.
    SetEnabled(mActive || mInactionStateAction);
    // Unlike Relax, this restores the size even where the press effect is off.
    if (!value)
        ScaleTo(1);
    updateState(value);
}

void JustButton::SetInactiveStateAction(Action action) {
    mInactionStateAction = std::move(action);
    SetEnabled(mActive || mInactionStateAction);
}

Image* JustButton::img() {
    if (!mImg)
        mImg = dynamic_cast<Image*>(Graphic());
    return mImg;
}

void JustButton::SetImgMaterial(Material material) {
    if (img())
        img()->material = material;
}

void JustButton::updateState(bool enable) {
    Image* image = img();
    if (!image)
        return;
    // The optional tells a sprite not yet recorded from a recorded null one.
    if (!mNormalSprite)
        mNormalSprite = image->sprite;
    if (enable) {
        // Either the material or the sprite may have made it grey, so both are put back.
        image->material = {};
        image->sprite = *mNormalSprite;
    } else if (mGreySprite) {
        image->sprite = mGreySprite;
    } else {
        image->material = GetGreyMat();
    }
}

void JustButton::RefreshPivot() {
    const auto index = static_cast<std::size_t>(mPivotForFX);
    if (index >= PIVOTS.size())
        return;
    SetPivot(rectTransform(), PIVOTS[index]);
    for (Object* related : mRelatedObjects)
        SetPivot(*related, PIVOTS[index]);
}

void JustButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (mActive)
        Raise(onPointerDown);
    // The action may have disabled the button, which then hears of no release.
    if (mEnabledFX && IsRunning()) {
        // Refreshes only if the pivot was changed since the last press or the start, and before
        // the shrink that uses it.
        if (std::exchange(mPrePivot, mPivotForFX) != mPivotForFX)
            RefreshPivot();
        ScaleTo(PRESSED_SCALE);
    }
    if (playSound)
        Hooks::Instance().playSound(mActive ? Hooks::SOUND_UI_BUTTON_CLICK : Hooks::SOUND_UI_BUTTON_INACTIVE);
}

void JustButton::OnPointerUp(const PointerEvent& /*event*/) {
    if (mActive)
        Raise(onPointerUp);
    Relax();
}

void JustButton::OnPointerClick(const PointerEvent& event) {
    if (!mActive)
        Raise(mInactionStateAction);
    // Read again, because the action above may have activated the button; the same click then
    // counts as a normal one.
    if (mActive)
        Button::OnPointerClick(event);
}

void JustButton::OnEnabled() {
    Relax();
}

void JustButton::OnStart() {
    mPrePivot = mPivotForFX;
    if (mEnabledFX)
        RefreshPivot();
}

void JustButton::OnDisabled() {
    Relax();
}

void JustButton::Relax() {
    if (mEnabledFX)
        ScaleTo(1);
}

void JustButton::ScaleTo(float share) {
    // Reckoned from the initial scale, not the current one, so repeated presses do not add up.
    Owner().SetScale(mInitialScale * share);
    for (Object* related : mRelatedObjects)
        related->SetScale(mInitialScale * share);
}

} // namespace Utilities
