#pragma once

#include "engine/scene/Object.h"

class TextShowCSAdd;

namespace Pellbolt::UI {

// The texts that float up when a hero's stats grow. They take turns at two places, the second a little later.
class GainTexts {
public:
    void Build(Engine::Object& parent, Engine::Vec2 firstPlace, Engine::Vec2 secondPlace);
    void AddStatMore(std::string text);
    void Reset();

private:
    std::vector<TextShowCSAdd*> mListTextStatAdd;
    Engine::Object* mTxtAddGroup = nullptr;
    Engine::Object* mSlotPos1 = nullptr;
    Engine::Object* mSlotPos2 = nullptr;
    int countIndexSlot = 1;
};

} // namespace Pellbolt::UI
