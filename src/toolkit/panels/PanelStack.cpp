#include "toolkit/panels/PanelStack.h"

#include "engine/base/Log.h"
#include "toolkit/panels/PanelController.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;

namespace Utilities {
namespace {

std::string LogLine(std::string_view color, const Object& object, std::string_view message) {
    return fmt::format("<color={}><b>[{}]:</b></color>{}", color, object.name, message);
}

} // namespace

void PanelStack::OnCreated() {
    if (PanelStack* nearest = Owner().FindAbove<PanelController>(); !mParentPanel && nearest != this)
        mParentPanel = nearest;
}

PanelController* PanelStack::TopPanel() const {
    const auto top = std::find_if(panelStack.rbegin(), panelStack.rend(), [](PanelController* each) { return each; });
    return top == panelStack.rend() ? nullptr : top->Get();
}

std::vector<PanelController*> PanelStack::Panels() const {
    std::vector<PanelController*> panels(panelStack.begin(), panelStack.end());
    std::erase(panels, nullptr);
    return panels;
}

bool PanelStack::Contains(const PanelStack* panel) const {
    return panel && std::ranges::any_of(panelStack, [panel](PanelController* each) { return each == panel; });
}

int PanelStack::Index() const {
    if (!mParentPanel)
        return 0;
    const auto siblings = mParentPanel->Panels();
    return static_cast<int>(std::find(siblings.rbegin(), siblings.rend(), this) - siblings.rbegin());
}

int PanelStack::PanelOrder() const {
    return mParentPanel ? mParentPanel->StackCount() - Index() : 1;
}

PanelController& PanelStack::MakeLive(PanelController& panel) {
    const bool isTemplate = panel.Owner().IsTemplate();
    if (!panel.useOnce && !isTemplate)
        return panel;
    if (!isTemplate)
        Log::Warning("One time use panel should be prefab!");
    PanelController& copy = CopyOf(panel, Owner());
    copy.useOnce = panel.useOnce;
    copy.Init();
    if (panel.useOnce)
        mCachedOnceUsePanels[&panel] = &copy;
    return copy;
}

PanelController* PanelStack::LatestCopyOf(PanelController& original) const {
    const auto cached = mCachedOnceUsePanels.find(&original);
    return original.useOnce && cached != mCachedOnceUsePanels.end() ? cached->second.Get() : &original;
}

void PanelStack::OnAnyChildHide(PanelController& panel) {
    if (mParentPanel)
        mParentPanel->OnAnyChildHide(panel);
}

void PanelStack::OnAnyChildShow(PanelController& panel) {
    if (mParentPanel)
        mParentPanel->OnAnyChildShow(panel);
}

void PanelStack::Log(std::string_view message) const {
    Log::Info(LogLine("yellow", Owner(), message));
}

void PanelStack::LogError(std::string_view message) const {
    Log::Error(LogLine("red", Owner(), message));
}

} // namespace Utilities
