#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Label;
struct Sprite;
} // namespace Engine

namespace Pellbolt::UI {

// An icon with a number that flies from one widget to another, on game time, and is then handed back.
class UIEffectItem : public Engine::Component {
public:
    using Release = std::function<void(UIEffectItem&)>;

    static UIEffectItem& Build(Engine::Object& object);

    // Without a destination it rises by one unit.
    void Init(const Engine::Sprite* icon, int value, Engine::Object& from, Engine::Object* to, float time,
              Release release);
    // Drops aside first, and makes the destination bounce when it arrives.
    void InitRandom(const Engine::Sprite* icon, int value, Engine::Object& from, Engine::Object* to, float time,
                    Release release);

private:
    // Gives where it is to fly.
    Engine::Vec3 SetUp(const Engine::Sprite* icon, int value, const Engine::Object& from, const Engine::Object* to);
    Engine::Tween Fade(float alpha, float seconds, float delay);

    Engine::Image* mImgIcon = nullptr;
    Engine::Label* mTxtValue = nullptr;
};

} // namespace Pellbolt::UI
