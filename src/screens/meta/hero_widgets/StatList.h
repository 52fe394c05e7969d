#pragma once

#include "theme/Spot.h"

namespace Pellbolt {
struct PerkDefinition;
}

namespace Pellbolt::UI {

class HeroStatLine;

// A column of stat lines, with separators between them.
class StatList {
public:
    struct Stat {
        std::string name;
        std::string value;
        bool isColor = false;
    };

    // The attributes of a perk or a piece of gear.
    static std::vector<Stat> StatsOf(const PerkDefinition& definition, bool isColor);

    void Build(Engine::Object& parent, const Theme::Spot& spot, float lineHeight);
    void Show(const std::vector<Stat>& stats);

private:
    Engine::Object* mRectStatsContainer = nullptr;
    std::vector<HeroStatLine*> mListHeroStats;
};

} // namespace Pellbolt::UI
