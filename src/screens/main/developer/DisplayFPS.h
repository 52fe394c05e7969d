#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Pellbolt::UI {

// Shows the frame rate, measured over each second.
class DisplayFPS : public Engine::Component {
public:
    static DisplayFPS& Build(Engine::Object& object);

    bool showFps = true;
    Engine::Label* txtFps = nullptr;

private:
    void OnUpdate() override;

    float timeEslap = 0;
    int countFrame = 0;
};

} // namespace Pellbolt::UI
