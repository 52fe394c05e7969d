#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class WorldSprite;
}

// The bar of hit points over a hero or an enemy.
class HpBar : public Engine::Component {
public:
    static constexpr Engine::Color HERO_COLOR = Engine::Color::Rgb(0x6fe04a);
    static constexpr Engine::Color ENEMY_COLOR = Engine::Color::Rgb(0xff5346);
    static constexpr float WIDTH = 0.95f;

    // Centred on its object.
    static HpBar& Build(Engine::Object& object, Engine::Color color, float width = WIDTH);

    // From 0 to 1.
    void ShowHp(float percentHp);
    void TurnOffLight();
    void TurnOnLight();

private:
    Engine::WorldSprite* mRenderer = nullptr;
    float mWidth = 0;
    Engine::Color mColorOffLight;
    Engine::Color mColorOnLight;
};
