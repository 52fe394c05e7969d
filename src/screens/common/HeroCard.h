#pragma once

#include "theme/Spot.h"

namespace Engine {
class Image;
}

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

// A hero's portrait in the frame of its rarity.
class HeroCard : public Engine::Component {
public:
    // The active frame is the brighter one, for a hero that is chosen or has just been won.
    void Show(const HeroData& hero, bool active = false);

    Engine::Image* imgBG = nullptr;
    Engine::Image* imgIcon = nullptr;
    Engine::Image* imgBorder = nullptr;
};

// On a square spot, 148 as a rule. The active frame reaches a little beyond it.
HeroCard& AddHeroCard(Engine::Object& parent, const Theme::Spot& spot);

} // namespace Pellbolt::UI
