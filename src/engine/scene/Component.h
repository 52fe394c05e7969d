#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"

namespace Engine {

class Drawable;
class Object;
struct Placement;

// One behaviour of an object. It runs while it is enabled and its object is active in the hierarchy.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not yet known in a constructor.
    Object& Owner() const { return *mOwner; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return mRunning; }

    // Short for the same calls on the owner.
    void SetActive(bool active);
    bool IsActive() const;
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    // Runs the first step at once. The routine ends when the object is deactivated; on an inactive one it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // Calls back after that much game time, active or not, unless this is gone by then.
    void CallLater(float seconds, Action action);
    void CancelCalls();

    // Takes this component alone off its object at the end of the frame.
    void Remove();

protected:
    // When the object is first active in the hierarchy, even if this component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first update or fixed step.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    // Only after OnCreated.
    virtual void OnDestroyed() {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class Stage;
    friend class World;

    enum Phase : unsigned { FIXED_STEP = 1, UPDATE = 2, ANIMATE = 4, LATE_UPDATE = 8 };

    // The phases of a frame, in order. One that is not overridden signs off, so idle components cost nothing.
    virtual void OnFixedStep() { mPhases &= ~FIXED_STEP; }
    virtual void OnUpdate() { mPhases &= ~UPDATE; }
    virtual void OnAnimate() { mPhases &= ~ANIMATE; }
    virtual void OnLateUpdate() { mPhases &= ~LATE_UPDATE; }

    // Changes how the object and all beneath it are drawn and touched.
    virtual void Adjust(Placement& /*placement*/) const {}
    virtual Drawable* AsDrawable() { return nullptr; }

    // Catches up with the flags by calling whichever of created, enabled and disabled are due.
    void Reconcile();
    void Dispose();

    Object* mOwner = nullptr;
    std::size_t mRunIndex = 0;
    unsigned mPhases = FIXED_STEP | UPDATE | ANIMATE | LATE_UPDATE;
    bool mEnabled = true;
    bool mCreated = false;
    bool mStarted = false;
    bool mRunning = false;
};

} // namespace Engine
