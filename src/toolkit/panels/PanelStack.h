#pragma once

#include "engine/scene/Object.h"

#include <map>

namespace Utilities {

class PanelController;

// Holds open panels, the last one in front. Pushing shows a panel and popping hides it; a locked one is never popped.
class PanelStack : public Engine::Component {
public:
    PanelController* TopPanel() const;
    int StackCount() const { return static_cast<int>(Panels().size()); }
    // Bottom first.
    std::vector<PanelController*> Panels() const;
    bool Contains(const PanelStack* panel) const;

    // Its place in its parent's stack: counted from 0 at the top, and from 1 at the bottom.
    int Index() const;
    int PanelOrder() const;

    // Turns a panel that may be a template into a live one. A template is copied once and `panel` then names the copy;
    // a one-time panel is copied for every call.
    template <class T>
    T& CreatePanel(T*& panel) {
        T& live = static_cast<T&>(MakeLive(*panel));
        if (!panel->useOnce)
            panel = &live;
        return live;
    }

    // For a one-time panel its latest copy, which is null once that is gone.
    template <class T>
    T* GetCachedPanel(T* original) const {
        return dynamic_cast<T*>(LatestCopyOf(*original));
    }

    // Hides the top and, unless it is to be kept, drops it. The new panel shows at the same time or after the hide.
    virtual void PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                           bool sameTimePopAndPush = true);
    // Leaves the old top showing behind the new one.
    virtual void PushPanelToTop(PanelController* panel);

    // The same after CreatePanel. They are chosen by naming the type: PushPanelToTop<Popup>(mPopup).
    template <class T>
    T& PushPanel(std::type_identity_t<T>*& panel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                 bool sameTimePopAndPush = true) {
        T& live = CreatePanel(panel);
        PushPanel(&live, keepCurrentInStack, onlyInactivePanel, sameTimePopAndPush);
        return live;
    }
    template <class T>
    T& PushPanelToTop(std::type_identity_t<T>*& panel) {
        T& live = CreatePanel(panel);
        PushPanelToTop(&live);
        return live;
    }

    // False when there was nothing to pop or the top is locked. The panel beneath shows at once or after the hide.
    virtual bool PopPanel(bool actionSameTime = true);
    // Pops the innermost panel in front, and answers as PopPanel does.
    virtual bool PopChildrenThenParent();
    virtual void PopAllThenPush(PanelController* panel);
    virtual void PopTillOneLeft();
    // Down to and including that panel.
    virtual void PopTillNoPanel(PanelController* panel);
    virtual void PopAllPanel();

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

protected:
    void OnCreated() override;

    // Passed up to the root, which so hears of every change in the tree.
    virtual void OnAnyChildHide(PanelController& panel);
    virtual void OnAnyChildShow(PanelController& panel);

    PanelStack* ParentPanel() const { return mParentPanel; }
    // Takes the top off the stack, whatever its lock, and leaves it as it looks.
    PanelController* TakeTop();

private:
    PanelController& MakeLive(PanelController& panel);
    PanelController* LatestCopyOf(PanelController& original) const;
    void PutOnTop(PanelController& panel);
    void RevealTop();
    void PopDownTo(int remaining, bool revealTop);

    std::vector<Engine::Handle<PanelController>> panelStack;
    std::map<const PanelController*, Engine::Handle<PanelController>> mCachedOnceUsePanels;
    Engine::Handle<PanelStack> mParentPanel;
};

} // namespace Utilities
