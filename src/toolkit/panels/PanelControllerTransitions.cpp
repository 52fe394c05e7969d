#include "engine/ui/CanvasGroup.h"
#include "toolkit/extensions/EventExtension.h"
#include "toolkit/panels/PanelController.h"
#include "toolkit/scheduler/CoroutineUtil.h"

using namespace Engine;

namespace Utilities {
namespace {

constexpr float USED_COPY_SECONDS = 0.1f;

} // namespace

void PanelController::Show(Action pOnDidShow) {
    if (!IsActive() || mIsLeaving)
        CoroutineUtil::StartCoroutine(IE_Show(std::move(pOnDidShow)));
}

void PanelController::Hide(Action pOnDidHide) {
    if (IsActive())
        CoroutineUtil::StartCoroutine(IE_Hide(std::move(pOnDidHide)));
}

Routine PanelController::IE_Show(Action pOnDidShow) {
    mIsLeaving = false;
    onWillShow.Raise();
    BeforeShowing();
    Owner().MoveToFront();
    SetActive(true);
    if (enableFXTransition)
        co_await IE_ShowFX();
    co_await NextFrame();
    AfterShowing();
    Raise(pOnDidShow);
    onDidShow.Raise();
}

Routine PanelController::IE_Hide(Action pOnDidHide) {
    onWillHide.Raise();
    BeforeHiding();
    mIsLeaving = true;
    co_await IE_HideChildren();
    if (mIsLeaving)
        PopAllPanel();
    if (mIsLeaving && enableFXTransition)
        co_await IE_HideFX();
    if (std::exchange(mIsLeaving, false))
        SetActive(false);
    co_await NextFrame();
    AfterHiding();
    Raise(pOnDidHide);
    onDidHide.Raise();
}

Routine PanelController::IE_HideChildren() {
    while (mIsLeaving && TopPanel()) {
        const Handle<PanelController> child = TakeTop();
        child->Hide();
        if (TopPanel())
            co_await NextFrame();
        else
            co_await Until([child] { return !child || !child->mIsLeaving; });
    }
}

Routine PanelController::IE_ShowFX() {
    co_return;
}

Routine PanelController::IE_HideFX() {
    co_return;
}

void PanelController::BeforeShowing() {
    LockWhileTransiting(true);
    mIsShowing = true;
}

void PanelController::AfterShowing() {
    LockWhileTransiting(false);
}

void PanelController::BeforeHiding() {
    LockWhileTransiting(true);
}

void PanelController::AfterHiding() {
    const bool reopened = mIsShowing && IsActive();
    if (reopened)
        return;
    LockWhileTransiting(false);
    mIsShowing = false;
    if (useOnce)
        Owner().Destroy(USED_COPY_SECONDS);
}

void PanelController::OnDisabled() {
    LockWhileTransiting(false);
    mIsShowing = false;
}

void PanelController::LockWhileTransiting(bool value) {
    mIsTransiting = value;
    if (enableFXTransition)
        CanvasGroup().interactable = !value;
}

} // namespace Utilities
