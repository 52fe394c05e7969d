/*
 * Shows a hero's level against the cap of its evolution, as text and as a bar that turns gold when
 * full.
 */
#include "screens/meta/hero_widgets/LevelBar.h"

#include "services/Config.h"
#include "theme/Theme.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

LevelBar& LevelBar::Add(Object& parent, Vec2 center, float scale) {
    const Bar bar = AddBar(parent, At(center.x, center.y, 305, 44), Hue::Blue);
    bar.root.SetScale(scale);
    auto& level = bar.root.Add<LevelBar>();
    level.mTxtLevel = &bar.label;
    level.mImgBar = &bar.fill;
    level.mSpriteBar = bar.fill.sprite;
    level.mSpriteBarFull = Sprites::Get(SpriteName("bar", Hue::Gold));
    level.barLevel = &bar.fill.Owner();
    // With its pivot on the left, the fill grows to the right when its width changes.
    level.barLevel->SetPivot(Anchor::LEFT);
    level.barLevel->Place(Anchor::CENTER, {}, {level.mWidthBar, level.barLevel->Size().y});
    return level;
}

void LevelBar::SetInfo(int level, int evolve, bool isEvolve) {
    const int cap = Config::LEVEL_CAN_EVOLVE(evolve);
    // Just the cap is coloured when isEvolve is set.
    mTxtLevel->text =
        isEvolve ? fmt::format("Level: {}/<#FFA900>{}</color>", level, cap) : fmt::format("Level: {}/{}", level, cap);
    // Level 30 of 40 gives 0.75, so the width lies three quarters of the way from startWidtchLevel
    // to mWidthBar. Levels above the cap count as 1 and do not overrun the bar.
    const float share = std::min(static_cast<float>(level) / static_cast<float>(cap), 1.0f);
    barLevel->SetSizeDelta(WithX(barLevel->SizeDelta(), std::lerp(startWidtchLevel, mWidthBar, share)));
    mImgBar->sprite = level >= cap ? mSpriteBarFull : mSpriteBar;
}

} // namespace Pellbolt::UI
