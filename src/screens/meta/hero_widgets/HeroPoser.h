#pragma once

#include "engine/scene/Component.h"
#include "theme/Spot.h"

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

class HeroModel;

// Keeps a hero's model busy: a few rounds of one idle, then a few of the other, and a show of whatever is put on.
class HeroPoser : public Engine::Component {
public:
    static constexpr const char* idle1 = "idle";
    static constexpr const char* idle2 = "idle2";
    static constexpr const char* switch1 = "switch1";
    static constexpr const char* switch2 = "switch2";

    // With its model on a pedestal.
    static HeroPoser& Add(Engine::Object& parent, const Theme::Spot& spot, float scale);

    void Show(const HeroData& hero, std::string_view skin);
    // The same, with one of the two switch animations a frame later, if it is in sight.
    void Switch(const HeroData& hero, std::string_view skin);
    void CompleteAnim();

    HeroModel* mSkeletonHero = nullptr;

private:
    void Play(std::string_view animation);
    Engine::Routine IESwitch();

    int indexIdle = 5; // rounds left of this idle
};

// Loads the hero's figure in that skin. Without one it hides the model and answers false.
bool Dress(HeroModel& model, const HeroData& hero, std::string_view skin);

} // namespace Pellbolt::UI
