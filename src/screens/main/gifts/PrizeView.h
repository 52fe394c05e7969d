#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt {
class RewardInfo;
}

namespace Pellbolt::UI {

// A reward in a halo, over a row that gives its amount or says what it is.
class PrizeView : public Engine::Component {
public:
    // About 520 by 540, a little above the middle of the parent.
    static PrizeView& Add(Engine::Object& parent);

    void Show(const RewardInfo& reward);
    Engine::Object& Icon() const;

private:
    Engine::Image* iconReward = nullptr;
    Engine::Object* mInfoRow = nullptr;
    Engine::Image* iconInfo = nullptr;
    Engine::Label* txtInfo = nullptr;
};

} // namespace Pellbolt::UI
