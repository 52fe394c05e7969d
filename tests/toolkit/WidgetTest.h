/*
 * Sets the stage for tests of on-screen controls: a screen of the reference size, a canvas, and
 * helpers that build a widget and send pointer events to it. A fixture that overrides
 * OnWorldStarted has to call this one first, because mCanvas is null until then.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/WorldTest.h"
#include "toolkit/Hooks.h"

// A test with a canvas, a real pointer, and a note of the sounds played. Points count from the canvas's centre.
class WidgetTest : public WorldTest {
protected:
    using Kind = Engine::InputEvent::Kind;

    void OnWorldStarted() override {
        Engine::Screen::SetSize(Engine::Screen::REFERENCE_SIZE);
        mCanvas = &Scene().AddChild("Canvas");
        mCanvas->Add<Engine::Canvas>();
        Utilities::Hooks::Instance().playSound = [this](int id) { mSounds.push_back(id); };
    }

    // A 200x100 image with that component.
    template <class T>
    T& AddWidget(Engine::Vec2 position = {}) {
        Engine::Object& object = mCanvas->AddChild("Widget").Place(Engine::Anchor::CENTER, position, {200, 100});
        // The image comes before the component, so it is already there when the component is
        // added.
        object.Add<Engine::Image>().catchesPointer = true;
        return object.Add<T>();
    }

    void Point(Kind kind, Engine::Vec2 position = {}) {
        // Half the screen turns a point counted from the centre into one counted from the corner.
        // The step lets the event take effect before the helper returns.
        Engine::Input::Instance().Post({kind, position + Engine::Screen::REFERENCE_SIZE / 2});
        Step();
    }

    void Click(Engine::Vec2 position = {}) {
        Point(Kind::Press, position);
        Point(Kind::Release, position);
    }

    Engine::Object* mCanvas = nullptr;
    std::vector<int> mSounds;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}
