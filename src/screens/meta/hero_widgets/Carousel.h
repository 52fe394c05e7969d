#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "theme/Spot.h"

namespace Engine {
class CanvasGroup;
class ScrollView;
} // namespace Engine

namespace Utilities {
class JustButton;
}

namespace Pellbolt::UI {

// A sideways list that brings one of its cells to the middle, between a previous and a next button.
class Carousel : public Engine::Component {
public:
    // The spot must be centred on the screen and have a fixed width. Cells are `pitch` wide.
    static Carousel& Add(Engine::Object& parent, const Theme::Spot& spot, float pitch, float firstFocusSeconds);

    Engine::Object& Content() const;
    // Transparent until the next focus has arrived.
    void Reset();
    // After the cells have changed.
    void Arrange();
    void SetShown(bool shown);
    bool ScrollMoving() const { return mScrollMoving; }
    // Ends a frame later, as the scroll to that cell begins.
    Engine::Routine IEFocus(int index, int count);

    Engine::ScrollView* mScrollRect = nullptr;
    Utilities::JustButton* mBtnPre = nullptr;
    Utilities::JustButton* mBtnNext = nullptr;

private:
    void OnDisabled() override { Reset(); }
    void OnUpdate() override;
    void ScrollToFocus();

    Engine::Object* mEndNode = nullptr;
    Engine::CanvasGroup* mCanvasGroupScroll = nullptr;
    float mFirstFocusSeconds = 0;

    Engine::Tween mScroll;
    float mFocusPosition = 0;
    bool mScrollMoving = false;
    bool mFirstFocus = false; // has arrived
    bool mWasDragged = false;
};

// A cell that grows as it nears the middle of the screen.
class CarouselCell : public Engine::Component {
protected:
    // It has its rest scale from `reach` world units beside the middle.
    CarouselCell(float reach, float restScale) : mReach(reach), mRestScale(restScale) {}

private:
    void OnUpdate() override;
    // In every frame in which it is within reach.
    virtual void OnCentred() = 0;

    float mReach;
    float mRestScale;
};

} // namespace Pellbolt::UI
