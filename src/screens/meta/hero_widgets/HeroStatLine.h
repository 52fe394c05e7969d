#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Pellbolt::UI {

// The name and the value of a stat, over a separator.
class HeroStatLine : public Engine::Component {
public:
    static HeroStatLine& Build(Engine::Object& object, Engine::Vec2 size);

    // `isColor` writes both in green.
    void SetInfo(const std::string& name, const std::string& value, bool isColor);
    void HideLine();

private:
    Engine::Label* mTxtCs = nullptr;
    Engine::Label* mTxtName = nullptr;
    Engine::Object* mObjLine = nullptr;
};

} // namespace Pellbolt::UI
