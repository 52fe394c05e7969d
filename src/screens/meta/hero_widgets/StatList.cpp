/*
 * Turns the attributes of a perk definition into pairs of texts and shows such pairs as a column
 * of reused lines. Build has to come before Show, since it makes the grid and the one line that
 * the pool starts from; Show frees the lines and takes one per stat again.
 */
#include "screens/meta/hero_widgets/StatList.h"

#include "game/content/texts/Localization.h"
#include "game/state/heroes/PerkDefinition.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/hero_widgets/HeroStatLine.h"
#include "theme/Theme.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {

std::vector<StatList::Stat> StatList::StatsOf(const PerkDefinition& definition, bool isColor) {
    std::vector<Stat> stats;
    for (const Lumafen::AttributeParse& attribute : definition.Attributes) {
        // The translated text is itself the format string and known only at run time, so a pattern
        // that doesn't fit the value makes fmt throw.
        const std::string pattern = Localization::GetNumbered("ATT_VALUE_PERK_", attribute.id);
        stats.push_back({Localization::GetNumbered("ATT_NAME_PERK_", attribute.id),
                         fmt::format(fmt::runtime(pattern), attribute.value), isColor});
    }
    return stats;
}

void StatList::Build(Object& parent, const Theme::Spot& spot, float lineHeight) {
    mRectStatsContainer = &Theme::AddGrid(parent, spot, GridLayout::COLUMN, 0);
    const Vec2 size{spot.size.x, lineHeight};
    mListHeroStats = {&mRectStatsContainer->Spawn(
        "HeroStatLine", [size](Object& line) -> HeroStatLine& { return HeroStatLine::Build(line, size); })};
}

void StatList::Show(const std::vector<Stat>& stats) {
    Utilities::ComponentExtension::Free(mListHeroStats);
    for (const Stat& stat : stats) {
        HeroStatLine& line = AppendFromPool(mListHeroStats, *mRectStatsContainer);
        line.SetInfo(stat.name, stat.value, stat.isColor);
        // Comparing addresses tells the last stat from an equal one before it.
        if (&stat == &stats.back())
            line.HideLine();
    }
}

} // namespace Pellbolt::UI
