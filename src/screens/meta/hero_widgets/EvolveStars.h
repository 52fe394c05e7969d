#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt::UI {

// A hero's evolutions: a row of stars, and before it the number of that row.
class EvolveStars {
public:
    // About 300 by 60, around that point of the parent.
    Engine::Object& Build(Engine::Object& parent, Engine::Vec2 center);
    // With `lastIsNew` the last of the lit stars is shown as one still to be won.
    void Show(int count, int lit, bool lastIsNew = false);

private:
    std::vector<Engine::Image*> mListStats;
    Engine::Label* mTxtCountEvolve = nullptr;
};

} // namespace Pellbolt::UI
