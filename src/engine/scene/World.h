#pragma once

#include "engine/base/Shared.h"
#include "engine/routine/Agenda.h"
#include "engine/scene/Object.h"

namespace Engine {

// Everything that runs: the object tree, its clocks and the values they share. There is one at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // Above the scenes and the persistent objects.
    Object& Root() { return mRoot; }
    // The root of the active scene; see Scenes.h for loading another.
    Object& Scene();
    // What lies beneath this outlives a scene load.
    Object& Persistent() { return *mPersistent; }
    // What lies beneath this is never active, and is there to be copied.
    Object& Templates() { return mTemplates; }

    template <class T>
    T* Find(bool includeInactive = false) {
        return mRoot.Find<T>(includeInactive);
    }

    // One frame: input, fixed steps, update, routines, skeletons, tweens, late update, destruction, scene loads.
    void Step(float realSeconds);

    // The app's notices reach every created component of an active object. A repeated notice is dropped.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    bool IsPaused() const { return mPaused; }

    // The most frames a second that the window runs.
    int FrameRate() const { return mFrameRate; }
    void SetFrameRate(int framesPerSecond) { mFrameRate = std::max(framesPerSecond, 1); }

    void RequestQuit() { mQuitRequested = true; }
    bool IsQuitRequested() const { return mQuitRequested; }

    // While something foreign covers the game, frames reach only the update of what lies within it. Both clocks, all
    // routines and all tweens stand still, and the back key is swallowed. Null lifts it.
    void SetOverlay(Object* overlay) { mOverlay = overlay; }
    Object* Overlay() const { return mOverlay; }

    // Grows at the end of every frame and whenever a component starts or stops running or an object moves in the
    // tree, so that what was gathered from the tree can tell when it must be gathered again.
    std::uint64_t Changes() const { return mChanges; }
    void NoteChange() { ++mChanges; }

private:
    friend class Component;
    friend class Object;

    void Enlist(Component& component);
    void Discharge(Component& component);
    void RunPhase(Component::Phase phase, void (Component::*callback)());
    void RunFixedSteps();
    void EndFrame();
    void Broadcast(const std::function<void(Component&)>& notice);

    Agenda mAgenda;
    Object mRoot{"World"};
    Object mTemplates{"Templates"};
    Object* mPersistent = nullptr;
    Handle<Object> mOverlay;
    // For each phase, those that implement it or have not been called in it yet, in the order enabled; null where one
    // has left during this frame.
    std::array<std::vector<Component*>, Component::PHASE_COUNT> mRunning;
    std::vector<Action> mAtFrameEnd;
    double mUnsteppedSeconds = 0;
    std::uint64_t mChanges = 0;
    int mFrameRate = 60;
    bool mHasGaps = false;
    bool mFocused = true;
    bool mPaused = false;
    bool mQuitRequested = false;
};

} // namespace Engine
