/*
 * Keeps a component's callbacks in step with its own flag and its object's activity. Changes of
 * either lead to Reconcile, which calls what is due and enters or leaves the world's lists.
 * Routines and delayed calls go to the world's agenda, and the placement calls go to the owner.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    Reconcile();
}

void Component::SetActive(bool active) {
    mOwner->SetActive(active);
}

bool Component::IsActive() const {
    return mOwner->IsActive();
}

Vec3 Component::Position() const {
    return mOwner->Position();
}

void Component::SetPosition(Vec3 position) {
    mOwner->SetPosition(position);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (mOwner->IsActiveInHierarchy())
        return World::Current().mAgenda.Start(*this, std::move(routine));
    Log::Warning("A routine cannot start on the inactive object " + mOwner->name);
    return {};
}

void Component::StopRoutines() {
    World::Current().mAgenda.StopRoutines(*this);
}

void Component::CallLater(float seconds, Action action) {
    World::Current().mAgenda.CallLater(*this, seconds, std::move(action));
}

void Component::CancelCalls() {
    World::Current().mAgenda.CancelCalls(*this);
}

void Component::Remove() {
    // RemoveNow frees the component, so calling it here could destroy it while one of its own
    // methods is running.
    World::Current().mAtFrameEnd.push_back(Guarded(this, [this] { mOwner->RemoveNow(*this); }));
}

void Component::Reconcile() {
    if (!mCreated && mOwner->IsActiveInHierarchy()) {
        mCreated = true;
        OnCreated();
    }
    // Worked out after OnCreated, which may have disabled the component; OnEnabled is then
    // skipped.
    const bool shouldRun = mEnabled && mOwner->IsActiveInHierarchy();
    if (shouldRun == mRunning)
        return;
    // Set before the callbacks, so that a SetEnabled(false) inside OnEnabled sees a running
    // component and disables it properly.
    mRunning = shouldRun;
    if (shouldRun) {
        World::Current().Enlist(*this);
        OnEnabled();
    } else {
        World::Current().Discharge(*this);
        OnDisabled();
    }
}

void Component::Dispose() {
    // Disabling first puts OnDisabled before OnDestroyed.
    SetEnabled(false);
    if (mCreated)
        OnDestroyed();
}

} // namespace Engine
