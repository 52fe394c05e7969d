#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"

#include <array>
#include <limits>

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

    // The phases of a frame, in order, as indices of the world's lists.
    enum Phase : unsigned { FIXED_STEP, UPDATE, ANIMATE, LATE_UPDATE, PHASE_COUNT };
    static constexpr unsigned Bit(unsigned phase) { return 1U << phase; }
    static constexpr std::size_t NOT_LISTED = std::numeric_limits<std::size_t>::max();

    // One that is not overridden signs off the first time, and its phase calls it no more.
    virtual void OnFixedStep() { mPhases &= ~Bit(FIXED_STEP); }
    virtual void OnUpdate() { mPhases &= ~Bit(UPDATE); }
    virtual void OnAnimate() { mPhases &= ~Bit(ANIMATE); }
    virtual void OnLateUpdate() { mPhases &= ~Bit(LATE_UPDATE); }

    // Changes how the object and all beneath it are drawn and touched.
    virtual void Adjust(Placement& /*placement*/) const {}
    virtual Drawable* AsDrawable() { return nullptr; }

    // Catches up with the flags by calling whichever of created, enabled and disabled are due.
    void Reconcile();
    void Dispose();

    Object* mOwner = nullptr;
    // Where it stands in each phase's list of the world.
    std::array<std::size_t, PHASE_COUNT> mRunIndex{NOT_LISTED, NOT_LISTED, NOT_LISTED, NOT_LISTED};
    // Those it may implement; a fresh one is listed in all, so that it starts in whichever comes first.
    unsigned mPhases = (1U << PHASE_COUNT) - 1;
    bool mEnabled = true;
    bool mCreated = false;
    bool mStarted = false;
    bool mRunning = false;
};

} // namespace Engine
