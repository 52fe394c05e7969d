#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

// A speech bubble that explains one of a hero's special moves. Its button `btnCloseToolTip` hides it.
class MoveTooltip : public Engine::Component {
public:
    // Moves stand this far apart, the middle one at x = 0, which keeps the bubble on the narrowest screen.
    static constexpr float MOVE_SPACING = 170;

    // Shows the hero's move of that position, from 0, with the tail at that x. Hides instead if it is there already.
    void Toggle(const HeroData& hero, int index, float x);
    void Hide() { SetActive(false); }

    Engine::Label* txtNameSkill = nullptr;
    Engine::Label* txtTypeSkill = nullptr;
    Engine::Label* txtDescSkill = nullptr;
};

// Hidden, with the tip of its tail at that y from the parent's centre. Add it after what it is to cover.
MoveTooltip& AddMoveTooltip(Engine::Object& parent, float y);

// The position of the last of its three moves that a hero of that rank has.
int LatestMoveOfRank(int rank);
// The rank that brings the move of that position.
int RankOfMove(int index);

} // namespace Pellbolt::UI
