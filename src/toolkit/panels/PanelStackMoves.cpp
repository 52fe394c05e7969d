#include "toolkit/panels/PanelController.h"
#include "toolkit/panels/PanelStack.h"

#include <algorithm>

using namespace Engine;

namespace Utilities {

void PanelStack::PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel,
                           bool sameTimePopAndPush) {
    PanelController* top = TopPanel();
    if (!panel || panel == top || (onlyInactivePanel && panel->IsActive() && Contains(panel)))
        return;
    if (top && top->CanPop()) {
        PushPanelToTop(panel);
        return;
    }
    panel->mParentPanel = this;
    const auto replaceTop = Guarded(panel, [this, panel, keepCurrentInStack] {
        if (!keepCurrentInStack)
            TakeTop();
        PutOnTop(*panel);
    });
    const bool mustHide = top && top->IsShowing();
    if (mustHide)
        top->Hide(Guarded(this, [this, top, replaceTop, sameTimePopAndPush] {
            if (!sameTimePopAndPush)
                replaceTop();
            OnAnyChildHide(*top);
        }));
    if (!mustHide || sameTimePopAndPush)
        replaceTop();
}

void PanelStack::PushPanelToTop(PanelController* panel) {
    if (panel && panel != TopPanel())
        PutOnTop(*panel);
}

// A panel that is open already, deeper down, moves up instead of being listed twice.
void PanelStack::PutOnTop(PanelController& panel) {
    std::erase_if(panelStack, [&panel](PanelController* each) { return !each || each == &panel; });
    panelStack.emplace_back(&panel);
    panel.mParentPanel = this;
    if (panel.IsActive())
        panel.Owner().MoveToFront();
    panel.Show();
    OnAnyChildShow(panel);
}

PanelController* PanelStack::TakeTop() {
    PanelController* top = TopPanel();
    std::erase(panelStack, top);
    return top;
}

void PanelStack::RevealTop() {
    if (PanelController* top = TopPanel(); top && !top->IsShowing()) {
        top->Show();
        OnAnyChildShow(*top);
    }
}

bool PanelStack::PopPanel(bool actionSameTime) {
    if (!TopPanel() || TopPanel()->CanPop())
        return false;
    PanelController* popped = TakeTop();
    const bool mustHide = popped->IsShowing();
    if (mustHide)
        popped->Hide(Guarded(this, [this, popped, actionSameTime] {
            if (!actionSameTime)
                RevealTop();
            OnAnyChildHide(*popped);
        }));
    if (!mustHide || actionSameTime)
        RevealTop();
    return true;
}

bool PanelStack::PopChildrenThenParent() {
    PanelController* top = TopPanel();
    if (!top)
        return false;
    return top->TopPanel() ? top->PopChildrenThenParent() : PopPanel(true);
}

void PanelStack::PopAllThenPush(PanelController* panel) {
    PopAllPanel();
    PushPanel(panel, false, true, true);
}

void PanelStack::PopTillOneLeft() {
    PopDownTo(1, true);
}

void PanelStack::PopTillNoPanel(PanelController* panel) {
    const auto panels = Panels();
    if (const auto place = std::ranges::find(panels, panel); place != panels.end())
        PopDownTo(static_cast<int>(place - panels.begin()), true);
}

void PanelStack::PopAllPanel() {
    PopDownTo(0, false);
}

void PanelStack::PopDownTo(int remaining, bool revealTop) {
    std::vector<PanelController*> locked;
    PanelController* last = nullptr;
    while (StackCount() > remaining) {
        last = TakeTop();
        if (last->CanPop())
            locked.push_back(last);
        else
            last->Hide();
    }
    panelStack.insert(panelStack.end(), locked.rbegin(), locked.rend());
    if (revealTop)
        RevealTop();
    if (last)
        OnAnyChildHide(*last);
}

} // namespace Utilities
