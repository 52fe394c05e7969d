#pragma once

#include "engine/base/Signal.h"
#include "toolkit/panels/PanelStack.h"

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Utilities {

class JustButton;

// A screen or popup, which can hold panels of its own. Its show and hide run on the persistent host, so they end
// properly although its object is switched off in between.
class PanelController : public PanelStack {
public:
    // One-time set-up, called on every copy that a stack makes.
    virtual void Init() {}

    // Each does nothing, and never calls back, when the object is active or inactive already.
    virtual void Show(Engine::Action pOnDidShow = {});
    virtual void Hide(Engine::Action pOnDidHide = {});

    // What the back key does to the panel in front: closes its innermost open panel, or else the panel itself. False
    // when nothing closed, because of a lock or because this panel is covered or closed already; an override then
    // skips its follow-up.
    virtual bool Back();
    void BtnBack_Pressed() { Back(); }
    // How a screen leaves by its own hand: closes this panel with whatever it holds open, so that what the screen does
    // next finds it gone. False when it is covered, closed already, or locked as a pop sees a lock.
    bool Close();
    bool IsOnTop() const { return ParentPanel() && ParentPanel()->TopPanel() == this; }
    // For an override of Back that must act before the panel closes.
    bool IsOnStack() const { return ParentPanel() && ParentPanel()->Contains(this); }

    bool IsShowing() const { return mIsShowing; }
    bool IsTransiting() const { return mIsTransiting; }
    bool IsActiveAndEnabled() const { return IsRunning(); }
    PanelController& GetHighestPanel();

    bool IsLock() const { return mIsLock; }
    // Beware: true means that the panel must stay, because it or one of its own panels is locked.
    bool CanPop() const;
    void Lock(bool lock) { mIsLock = lock; }
    // Of real time. The back button is hidden meanwhile.
    void LockForSeconds(float delayTime);

    // Both are added to the object when it has none.
    Engine::CanvasGroup& CanvasGroup();
    Engine::Canvas& Canvas();
    int CanvasOrder();
    // There is only one sorting layer.
    static std::string CanvasLayer() { return "Default"; }

    // Every opening makes a new copy, which destroys itself once hidden.
    bool useOnce = false;
    // Runs the two effect routines, and ignores input while showing or hiding.
    bool enableFXTransition = false;
    JustButton* btnBack = nullptr;

    Engine::Signal<> onWillShow;
    Engine::Signal<> onWillHide;
    Engine::Signal<> onDidShow;
    Engine::Signal<> onDidHide;

protected:
    void OnCreated() override;
    void OnDisabled() override;

    virtual void BeforeShowing();
    virtual Engine::Routine IE_ShowFX();
    virtual void AfterShowing();
    virtual void BeforeHiding();
    virtual Engine::Routine IE_HideFX();
    // Also ends a hide that a new show has overtaken; IsShowing() then stays true.
    virtual void AfterHiding();

    void LockWhileTransiting(bool value);

    bool mIsLock = false;

private:
    Engine::Routine IE_Show(Engine::Action pOnDidShow);
    Engine::Routine IE_Hide(Engine::Action pOnDidHide);
    Engine::Routine IE_HideChildren();
    Engine::Routine ieAutoUnlock(float delayTime);
    void SetTimedLock(bool lock);

    bool mIsShowing = false;
    bool mIsTransiting = false;
    bool mIsLeaving = false; // a hide is under way and has yet to deactivate the object
    Engine::Handle<Engine::CanvasGroup> mCanvasGroup;
    Engine::Handle<Engine::Canvas> mCanvas;
};

} // namespace Utilities
