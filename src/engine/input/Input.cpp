/*
 * Queues input events and plays them back at the start of a frame, keeping the pointer's state and
 * passing pointer events to the router. BeginFrame resets the one-frame flags, then handles events
 * until a press, release or back is flagged. The rest wait, so a press and a release queued
 * together show up in successive frames.
 */
#include "engine/input/Input.h"

#include "engine/scene/World.h"

namespace Engine {

using Kind = InputEvent::Kind;

Input& Input::Instance() {
    return Shared<Input>();
}

void Input::Post(InputEvent event) {
    // Only neighbouring moves merge; a move queued before a press stays ahead of it.
    if (event.kind == Kind::Move && !mQueue.empty() && mQueue.back().kind == Kind::Move)
        mQueue.pop_back();
    mQueue.push_back(std::move(event));
}

bool Input::IsPointerOverUi() {
    return mPressed ? mPressedOverUi : WidgetAt(mPosition) != nullptr;
}

void Input::BeginFrame() {
    mPressed = mReleased = mBack = false;
    const bool covered = World::Current().Overlay() != nullptr;
    if (mBlocked && !covered) {
        mQueue.clear();
        if (std::exchange(mHeld, false))
            mRouter.Cancel();
    }
    while (!mQueue.empty() && !mPressed && !mReleased && !mBack) {
        const InputEvent event = std::move(mQueue.front());
        mQueue.pop_front();
        Handle(event);
    }
    // What was meant for an overlay must not reach the game in the frame that lifts it.
    if (covered)
        mPressed = mReleased = mBack = false;
}

void Input::Handle(const InputEvent& event) {
    switch (event.kind) {
    case Kind::Move:
        mRouter.Move(mPosition = event.position);
        break;
    case Kind::Press:
        mHeld = mPressed = true;
        mPressedOverUi = WidgetAt(event.position) != nullptr;
        mRouter.Press(mPosition = event.position);
        break;
    case Kind::Release:
        // Counts only while a press is held, so a release whose press was dropped or cancelled by
        // blocking sets no flag.
        mReleased = std::exchange(mHeld, false);
        mRouter.Release(mPosition = event.position);
        break;
    case Kind::Wheel:
        mRouter.Wheel(mPosition, event.notches);
        break;
    case Kind::Back:
        mBack = true;
        break;
    default:
        onKey.Raise(event);
    }
}

} // namespace Engine
