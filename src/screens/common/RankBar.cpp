/*
 * Drives a fill, its percentage and a rank number, which Show sets at once and PlayRankUp changes
 * over time. Both kill a running drain first, or it would go on overwriting the new values.
 * SetProgress keeps the fill and its text in step.
 */
#include "screens/common/RankBar.h"

#include "engine/tween/Tweens.h"
#include "screens/common/Celebration.h"
#include "theme/Theme.h"

#include <cmath>

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

void RankBar::Show(int rank, int level, int levelMax) {
    mDrain.Kill();
    txtRank->text = std::to_string(rank);
    // Levels count from 1, so level 5 of 9 gives 4 / 8 and reads 50%. levelMax has to be above 1,
    // or the divisor is zero.
    SetProgress(static_cast<float>(level - 1) / static_cast<float>(levelMax - 1));
}

void RankBar::PlayRankUp(int newRank, float delay, float seconds, Action onDone) {
    mDrain.Kill();
    mDrain = Tweens::Value(*this, rectProgress->fillAmount, 0, seconds, [this](float share) { SetProgress(share); })
                 .SetDelay(delay)
                 .RealTime()
                 .OnComplete([this, newRank, onDone = std::move(onDone)] {
                     // The old rank stays on the badge until the bar has run down.
                     txtRank->text = std::to_string(newRank);
                     // The label's parent is the badge panel from AddRankBar, so the number
                     // springs along with it.
                     Bubble(*txtRank->Owner().Parent());
                     if (onDone)
                         onDone();
                 });
}

void RankBar::SetProgress(float share) {
    rectProgress->fillAmount = share;
    txtLevelPercent->text = std::to_string(std::lround(share * 100)) + "%";
}

RankBar& AddRankBar(Object& parent, const Spot& spot) {
    Object& root = AddGroup(parent, "RankBar", spot);
    auto& rankBar = root.Add<RankBar>();
    const Bar bar = AddBar(root, At(38, 0, 266, 54));
    bar.label.fontSize = 30;
    rankBar.rectProgress = &bar.fill;
    rankBar.txtLevelPercent = &bar.label;
    rankBar.txtRank = &AddLabel(AddPanel(root, "rank_badge", At(-126, 0)), "", At(0, 2, 56, 56), TITLE.Sized(42));
    return rankBar;
}

} // namespace Pellbolt::UI
