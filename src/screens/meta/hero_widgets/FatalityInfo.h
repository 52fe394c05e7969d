#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt {
struct FatalityDefinition;
}

namespace Pellbolt::UI {

// A card with the icon, name and description of a special move.
class FatalityInfo : public Engine::Component {
public:
    static FatalityInfo& Build(Engine::Object& object);

    void SetInfo(const FatalityDefinition& move);

private:
    Engine::Label* mTxtName = nullptr;
    Engine::Label* mTxtDescription = nullptr;
    Engine::Image* mImgIcon = nullptr;
};

} // namespace Pellbolt::UI
