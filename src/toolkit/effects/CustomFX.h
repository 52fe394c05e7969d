#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/scene/Object.h"

namespace Utilities {

// The handle by which an effect's object is played, and hidden again when its time is up. It is no component: one
// holds it as a field, and makes it once the object is complete.
class CustomFX : public Engine::Tracked {
public:
    explicit CustomFX(Engine::Object* pContainer = nullptr) : mContainer(pContainer) {}

    virtual void Initialize() { mInitialized = true; }
    virtual float GetLifeTime();
    virtual void Play(bool autoDeactive);
    virtual void Stop() {}
    virtual void Clear() {}
    virtual void SetSortingOrder(int order);

    // Hides it after that much game time, 0 being its life time, instead of when it would have before.
    void AutoDeactive(float customTime = 0);

    Engine::Object* container() const { return mContainer; }
    Engine::Object* transform() const { return mContainer; }
    void SetPosition(Engine::Vec3 position) { mContainer->SetPosition(position); }
    bool enabled() const { return mEnable; }
    // Shows or hides the object.
    void SetEnabled(bool value);

    Engine::Action onHidden; // after an automatic hide
    bool available = false;  // the effect was found in the object

protected:
    Engine::Handle<Engine::Object> mContainer;
    std::vector<Engine::Drawable*> mRenderers;
    float mLifeTime = 0;
    bool mInitialized = false;

private:
    Engine::Routine IE_AutoDeactive(float seconds);

    Engine::RoutineHandle mAutoHide;
    bool mEnable = false;
};

} // namespace Utilities
