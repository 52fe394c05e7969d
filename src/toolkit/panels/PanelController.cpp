#include "toolkit/panels/PanelController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/pools/ComponentExtension.h"
#include "toolkit/scheduler/CoroutineUtil.h"
#include "toolkit/scheduler/WaitUtil.h"
#include "toolkit/widgets/JustButton.h"

#include <algorithm>

using namespace Engine;

namespace Utilities {

void PanelController::OnCreated() {
    PanelStack::OnCreated();
    if (btnBack)
        btnBack->onClick.Add(this, &PanelController::BtnBack_Pressed);
}

bool PanelController::Back() {
    return IsOnTop() && ParentPanel()->PopChildrenThenParent();
}

bool PanelController::Close() {
    return IsOnTop() && ParentPanel()->PopPanel(true);
}

PanelController& PanelController::GetHighestPanel() {
    return TopPanel() ? TopPanel()->GetHighestPanel() : *this;
}

bool PanelController::CanPop() const {
    return mIsLock || std::ranges::any_of(Panels(), &PanelController::IsLock);
}

// On the persistent host, or a deactivation would leave the lock on for good.
void PanelController::LockForSeconds(float delayTime) {
    SetTimedLock(true);
    CoroutineUtil::StartCoroutine(ieAutoUnlock(delayTime));
}

Routine PanelController::ieAutoUnlock(float delayTime) {
    co_await CoroutineUtil::WaitForRealSeconds(delayTime);
    SetTimedLock(false);
}

void PanelController::SetTimedLock(bool lock) {
    mIsLock = lock;
    if (btnBack)
        btnBack->SetActive(!lock);
}

CanvasGroup& PanelController::CanvasGroup() {
    if (!mCanvasGroup)
        mCanvasGroup = &ComponentExtension::GetOrAdd<Engine::CanvasGroup>(Owner());
    return *mCanvasGroup;
}

Canvas& PanelController::Canvas() {
    if (!mCanvas) {
        mCanvas = &ComponentExtension::GetOrAdd<Engine::Canvas>(Owner());
        WaitUtil::Enqueue(Guarded(mCanvas, [canvas = mCanvas] { canvas->overrideSorting = true; }));
    }
    return *mCanvas;
}

int PanelController::CanvasOrder() {
    return Canvas().sortingOrder;
}

} // namespace Utilities
