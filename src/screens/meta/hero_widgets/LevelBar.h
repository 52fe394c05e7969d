#pragma once

#include "engine/scene/Component.h"
#include "theme/Spot.h"

namespace Engine {
class Image;
class Label;
struct Sprite;
} // namespace Engine

namespace Pellbolt::UI {

// How far a hero's level has come towards its next evolution.
class LevelBar : public Engine::Component {
public:
    // About 305 by 44 at scale 1, around that point of the parent.
    static LevelBar& Add(Engine::Object& parent, Engine::Vec2 center, float scale = 1);

    // `isEvolve` highlights the cap, as one that is new.
    void SetInfo(int level, int evolve, bool isEvolve);

    Engine::Label* mTxtLevel = nullptr;
    Engine::Object* barLevel = nullptr;
    float startWidtchLevel = 20;
    float mWidthBar = 290;

private:
    Engine::Image* mImgBar = nullptr;
    const Engine::Sprite* mSpriteBar = nullptr;
    const Engine::Sprite* mSpriteBarFull = nullptr;
};

} // namespace Pellbolt::UI
