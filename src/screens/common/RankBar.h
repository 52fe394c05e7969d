#pragma once

#include "engine/tween/Tween.h"
#include "theme/Spot.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt::UI {

// A hero's rank on a badge, and beside it a bar of how far its level has come towards the next rank.
class RankBar : public Engine::Component {
public:
    void Show(int rank, int level, int levelMax);
    // Runs the bar down to nothing, and then the badge springs to the new rank.
    void PlayRankUp(int newRank, float delay, float seconds, Engine::Action onDone = {});

    Engine::Label* txtRank = nullptr;
    Engine::Label* txtLevelPercent = nullptr;
    Engine::Image* rectProgress = nullptr;

private:
    void SetProgress(float share);

    Engine::Tween mDrain;
};

// About 340 by 96, around the spot's centre.
RankBar& AddRankBar(Engine::Object& parent, const Theme::Spot& spot);

} // namespace Pellbolt::UI
