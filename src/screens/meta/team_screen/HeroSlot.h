#pragma once

#include "engine/scene/Object.h"

#include <functional>

namespace Engine {
class Image;
}

namespace Utilities {
class JustButton;
}

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

class HeroCard;

// One hero of the roster on the team screen: a portrait, marked if the hero is in the team, or else a lock.
class HeroSlot : public Engine::Component {
public:
    using Pick = std::function<void(HeroData&)>;

    static HeroSlot& Build(Engine::Object& object);

    void Init(HeroData& hero, Pick actChangeModel);
    // Reports the hero and stands out. A locked cell does neither.
    void Choice();
    void ReSetScale();
    void OnClick() { Choice(); }

private:
    void ShowSelected(bool selected);

    Utilities::JustButton* button = nullptr;
    HeroCard* mCard = nullptr;
    Engine::Image* imgSelect = nullptr;

    HeroData* data = nullptr;
    Pick changeModel; // empty for a locked hero
};

} // namespace Pellbolt::UI
