#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt::UI {

// Where a floor stands in its group of five, and which of those to come bring something extra.
class FloorStrip : public Engine::Component {
public:
    static constexpr int FLOORS = 5;

    // About 640 wide, around the object's position.
    static FloorStrip& Build(Engine::Object& object);

    void Show(int floor);

    std::array<Engine::Image*, FLOORS> mImgBgLines{};
    std::array<Engine::Image*, FLOORS> mImgIcons{};
    std::array<Engine::Image*, FLOORS> mImgIconRewards{};
    std::array<Engine::Label*, FLOORS> mTxtFloors{};
};

} // namespace Pellbolt::UI
