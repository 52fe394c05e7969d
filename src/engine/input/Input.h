#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerRouter.h"

#include <deque>
#include <string>

namespace Engine {

// Something the player did, on its way from the window or the play driver.
struct InputEvent {
    enum class Kind { Move, Press, Release, Wheel, Back, Text, Erase, Enter };

    Kind kind = Kind::Move;
    Vec2 position; // on screen
    float notches = 0;
    std::string text;
};

// The one pointer, the back key and the keyboard, as they stand in this frame.
class Input {
public:
    static Input& Instance();

    // Takes effect at the start of a coming frame. A frame takes one press or release, so none is lost in a slow one.
    void Post(InputEvent event);

    Vec2 PointerPosition() const { return mPosition; }
    bool IsPointerHeld() const { return mHeld; }
    bool WasPointerPressed() const { return mPressed; }
    bool WasPointerReleased() const { return mReleased; }
    bool WasBackPressed() const { return mBack; }
    // In the frame of a press, this is what lay under it before any widget reacted.
    bool IsPointerOverUi();
    Object* WidgetAt(Vec2 position) { return mRouter.WidgetAt(position); }

    // While blocked, nothing the player does reaches the game; an overlay still gets the pointer.
    void SetBlocked(bool blocked) { mBlocked = blocked; }
    bool IsBlocked() const { return mBlocked; }

    // Text, whether typed or pasted, erase and enter.
    Signal<const InputEvent&> onKey;

private:
    friend class World;

    void BeginFrame();
    void Handle(const InputEvent& event);

    std::deque<InputEvent> mQueue;
    PointerRouter mRouter;
    Vec2 mPosition;
    bool mHeld = false;
    bool mPressed = false;
    bool mPressedOverUi = false;
    bool mReleased = false;
    bool mBack = false;
    bool mBlocked = false;
};

} // namespace Engine
