#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <optional>
#include <vector>

namespace Utilities {

// How far a widget shrinks under the pointer.
inline constexpr float PRESSED_SCALE = 0.95f;

enum class PivotForScale { Bot, Top, TopLeft, BotLeft, TopRight, BotRight, Center };

// The game's button: it shrinks and sounds when pressed, and turns grey when made inactive.
class JustButton : public Engine::Button {
public:
    // An inactive button ignores the pointer altogether, unless it has an action for that state.
    virtual void SetEnable(bool value);
    virtual void SetInactiveStateAction(Engine::Action action);
    bool Enabled() const { return IsEnabled() && mActive; }

    // The look alone. The normal sprite is the one that the image had at the first change of look.
    void GreyOn() { updateState(false); }
    void GreyOff() { updateState(true); }
    static Engine::Material GetGreyMat() { return Engine::GREY_MATERIAL; }

    Engine::Image* img();
    Engine::Material imgMaterial() { return img() ? img()->material : Engine::Material{}; }
    void SetImgMaterial(Engine::Material material);
    // The object of its graphic.
    Engine::Object& rectTransform() const { return Graphic() ? Graphic()->Owner() : Owner(); }
    const std::vector<Engine::Object*>& relatedObjects() const { return mRelatedObjects; }
    void RefreshPivot();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    PivotForScale mPivotForFX = PivotForScale::Center;
    bool mEnabledFX = true;
    Engine::Image* mImg = nullptr;
    std::vector<Engine::Object*> mRelatedObjects; // shrink along with the button
    Engine::Vec2 mInitialScale{1, 1};
    const Engine::Sprite* mGreySprite = nullptr; // shown instead of greying the normal one
    bool playSound = true;

    // Only while it is active.
    Engine::Action onPointerDown;
    Engine::Action onPointerUp;

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    void updateState(bool enable);
    void ScaleTo(float share);
    void Relax();

    std::optional<const Engine::Sprite*> mNormalSprite;
    PivotForScale mPrePivot = PivotForScale::Center;
    Engine::Action mInactionStateAction;
    bool mActive = true;
};

} // namespace Utilities
