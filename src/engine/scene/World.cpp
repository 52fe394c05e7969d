#include "engine/scene/World.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenPlayer.h"

#include <stdexcept>

namespace Engine {
namespace {

// After a hitch the game goes on from where it was rather than catching up.
constexpr float LONGEST_GAME_FRAME = 1.0f / 3;

World* current = nullptr;

} // namespace

World::World() {
    if (current)
        throw std::logic_error("There is a world already");
    current = this;
    mRoot.Wake();
    mPersistent = &mRoot.AddChild("Persistent");
    // Made first, so that it is there until every other shared value has gone.
    Shared<Time::State>();
}

World::~World() {
    // Scenes first: their components may need the persistent ones as they go.
    while (mRoot.ChildCount() > 1)
        mRoot.Child(mRoot.ChildCount() - 1).DestroyNow();
    while (mPersistent->ChildCount() > 0)
        mPersistent->Child(mPersistent->ChildCount() - 1).DestroyNow();
    mAgenda.Clear();
    mAtFrameEnd.clear();
    mTemplates.mChildren.clear();
    ReleaseShared();
    current = nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("There is no world");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

Object& World::Scene() {
    return Scenes::Instance().Active();
}

void World::Step(float realSeconds) {
    Time::State& time = Shared<Time::State>();
    time.realDelta = realSeconds;
    if (mOverlay) {
        time.delta = 0;
        Input::Instance().BeginFrame();
        RunPhase(Component::UPDATE, &Component::OnUpdate);
        EndFrame();
        return;
    }
    ++time.frame;
    time.delta = std::min(realSeconds, LONGEST_GAME_FRAME) * time.scale;
    time.now += time.delta;
    time.realNow += realSeconds;

    Input::Instance().BeginFrame();
    RunFixedSteps();
    RunPhase(Component::UPDATE, &Component::OnUpdate);
    mAgenda.Advance();
    RunPhase(Component::ANIMATE, &Component::OnAnimate);
    Shared<TweenPlayer>().Advance();
    RunPhase(Component::LATE_UPDATE, &Component::OnLateUpdate);
    Scenes::Instance().Advance();
    EndFrame();
}

void World::RunFixedSteps() {
    Time::State& time = Shared<Time::State>();
    const float frameDelta = std::exchange(time.delta, Time::FIXED_STEP);
    mUnsteppedSeconds += frameDelta;
    for (; mUnsteppedSeconds >= Time::FIXED_STEP && time.scale > 0; mUnsteppedSeconds -= Time::FIXED_STEP)
        RunPhase(Component::FIXED_STEP, &Component::OnFixedStep);
    time.delta = frameDelta;
}

// Those enabled during a phase join in from the next one.
void World::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    const Object* overlay = mOverlay;
    std::vector<Component*>& listed = mRunning[phase];
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i];
        if (!component || (overlay && !component->Owner().IsWithin(*overlay)))
            continue;
        if (!component->mStarted) {
            component->mStarted = true;
            component->OnStart();
        }
        if (listed[i] != component)
            continue;
        (component->*callback)();
        if (listed[i] == component && !(component->mPhases & Component::Bit(phase))) {
            listed[i] = nullptr;
            component->mRunIndex[phase] = Component::NOT_LISTED;
            mHasGaps = true;
        }
    }
}

void World::EndFrame() {
    while (!mAtFrameEnd.empty())
        for (const Action& action : std::exchange(mAtFrameEnd, {}))
            action();
    Scenes::Instance().BuildPending();
    NoteChange();
    if (!std::exchange(mHasGaps, false))
        return;
    for (unsigned phase = 0; phase < Component::PHASE_COUNT; ++phase) {
        std::vector<Component*>& listed = mRunning[phase];
        std::erase(listed, nullptr);
        for (std::size_t i = 0; i < listed.size(); ++i)
            listed[i]->mRunIndex[phase] = i;
    }
}

void World::Enlist(Component& component) {
    NoteChange();
    for (unsigned phase = 0; phase < Component::PHASE_COUNT; ++phase)
        if (component.mPhases & Component::Bit(phase)) {
            component.mRunIndex[phase] = mRunning[phase].size();
            mRunning[phase].push_back(&component);
        }
}

void World::Discharge(Component& component) {
    NoteChange();
    for (unsigned phase = 0; phase < Component::PHASE_COUNT; ++phase)
        if (const std::size_t index = std::exchange(component.mRunIndex[phase], Component::NOT_LISTED);
            index != Component::NOT_LISTED) {
            mRunning[phase][index] = nullptr;
            mHasGaps = true;
        }
}

void World::Broadcast(const std::function<void(Component&)>& notice) {
    for (Component* component : mRoot.FindAll<Component>())
        if (component->mCreated)
            notice(*component);
}

void World::NotifyFocus(bool focused) {
    if (std::exchange(mFocused, focused) != focused)
        Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void World::NotifyPause(bool paused) {
    if (std::exchange(mPaused, paused) != paused)
        Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void World::NotifyQuit() {
    Broadcast([](Component& component) { component.OnAppQuit(); });
}

} // namespace Engine
