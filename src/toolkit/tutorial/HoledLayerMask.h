#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Label;
class Skeleton;
struct SkeletonData;
struct Sprite;
} // namespace Engine

namespace Utilities {

// The tutorial's overlay: four dark borders that take the pointer, a hole between them over one widget, and a hand.
class HoledLayerMask : public Engine::Component {
public:
    // An inactive mask that covers its parent. The figure has the animations "tap_1" and "hold_1".
    static HoledLayerMask& Build(Engine::Object& object, const Engine::SkeletonData* hand);

    // Only a forced step darkens and blocks, which is decided as the mask appears. Post-checking repeats a call over
    // the next few frames, in which the target's layout may still settle.
    void FocusToTargetImmediately(Engine::Object& target, bool forceTutorial, bool postChecking = true);
    // Puts the hand on the target, or on a point of the world. With post-checking it shows from the next frame.
    void ShowInfo(bool postChecking = true);
    void ShowInfo(Engine::Vec2 posHand, bool postChecking = true);
    void FlipHand();
    void Hold();
    void Active(bool value);

    void SetColor(Engine::Color color);
    // Darkens the part of the hole that the sprite does not cover.
    void CreateHoleFromSprite(const Engine::Sprite* spriteToClone);
    void ClearSpriteMask();

    Engine::Object* rectContainer = nullptr;
    Engine::Image* imgHole = nullptr;
    Engine::Image* imgLeft = nullptr;
    Engine::Image* imgRight = nullptr;
    Engine::Image* imgTop = nullptr;
    Engine::Image* imgBot = nullptr;
    Engine::Object* mHand = nullptr;
    Engine::Skeleton* mHandModel = nullptr;
    Engine::Label* mTxtInfo = nullptr;
    bool mTweening = false;        // while set, the hole keeps its size instead of following the target's
    Engine::Tween mTweenAnimation; // an optional, looping movement of the hand

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    std::array<Engine::Image*, 4> Borders() const { return {imgLeft, imgRight, imgTop, imgBot}; }
    void FitBorders();
    void MoveHand(Engine::Vec2 position);
    void ShowHand(bool shown);
    void HideInfoText();
    Engine::Routine IE_PostCheck(Engine::Action check);

    Engine::Handle<Engine::Object> mCurrentTarget;
    Engine::Rect mBounds;
    bool mForceTutorial = false;
};

} // namespace Utilities
