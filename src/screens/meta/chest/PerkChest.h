#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class Image;
}

namespace Pellbolt {
struct PerkDefinition;
}

namespace Pellbolt::UI {

// A place on the opening chest for the picture of a perk. Chests hold none, so it shows nothing.
class PerkChest : public Engine::Component {
public:
    void SetInfo(const PerkDefinition* /*perk*/) {}

    Engine::Image* mImgRace = nullptr;
    Engine::Image* mImgIcon = nullptr;
};

} // namespace Pellbolt::UI
