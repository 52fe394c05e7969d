#pragma once

#include "battle/scenery/ListSprites.h"
#include "engine/graphics/WorldSprite.h"

// The place where the battle is fought: a picture behind the fighters and a strip in front of them.
class Background : public Engine::Component {
public:
    static Background& Build(Engine::Object& object);

    void Init() { NextLevel(); }
    // Shows the place of the present floor.
    void NextLevel();
    void ShowEliteBossBG() { Show(spriteEliteBossBG, spriteEliteBossFG); }
    void TurnOffLight();
    void TurnOnLight();

    Engine::WorldSprite* imgBG = nullptr;
    Engine::WorldSprite* imgFG = nullptr;

private:
    void Show(const Engine::Sprite* back, const Engine::Sprite* front);

    std::vector<ListSprites> spritesBG; // by set, from 1
    std::vector<ListSprites> spritesFG;
    const Engine::Sprite* spriteEliteBossBG = nullptr;
    const Engine::Sprite* spriteEliteBossFG = nullptr;
};
