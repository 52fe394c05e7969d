/*
 * Shows a hero's evolutions as a numbered badge and a row of star icons, built once and then
 * updated by swapping sprites.
 */
#include "screens/meta/hero_widgets/EvolveStars.h"

#include "game/content/registry/AssetsCollection.h"
#include "game/state/constants/Constants.h"
#include "game/state/constants/IDs.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

Object& EvolveStars::Build(Object& parent, Vec2 center) {
    Object& group = AddGroup(parent, "Stars", At(center.x, center.y, 300, 60));
    Object& badge = AddIcon(group, "badge_burst", At(-120, 0, 60, 60)).Owner();
    mTxtCountEvolve = &AddLabel(badge, "", Fill(8), HEADING.Sized(28));
    mListStats = AddStars(group, At(32, 0, 230, 44), Constants::STAR_HERO_MAX);
    return group;
}

void EvolveStars::Show(int count, int lit, bool lastIsNew) {
    mTxtCountEvolve->text = std::to_string(count);
    for (int star = 0; star < std::ssize(mListStats); ++star) {
        // With lit at 3 and lastIsNew set, stars 0 and 1 are on, star 2 is the selected one and
        // the rest are off. With lit at 0 all are off.
        const int litIcon = lastIsNew && star == lit - 1 ? IDs::STAR_SELECT : IDs::STAR_ON;
        mListStats[star]->sprite = AssetsCollection::instance().GetConmonIcon(star < lit ? litIcon : IDs::STAR_OFF);
    }
}

} // namespace Pellbolt::UI
