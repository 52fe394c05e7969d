/*
 * Picks where the enemies of a wave stand, from a fixed table. Draw looks for the first entry that
 * fits the number of close-combat enemies and the size of the wave, and returns one of its layouts
 * at random. The place at an index belongs to the enemy at that index.
 */
#include "battle/controller/Formations.h"

#include "core/math/MathUtils.h"

#include <vector>

namespace Formations {
namespace {

using enum Column;
using Layout = std::vector<Place>;

// Fits every size. In the table it has to come after the exact sizes for the same close-combat
// count, or it would hide them.
constexpr int ANY = -1;
constexpr int FULL = 5;

struct Choice {
    int closeCombat;
    int size;
    std::vector<Layout> layouts;
};

// The first match holds.
const std::vector<Choice>& Choices() {
    static const Layout alone{{Boss, Place::BOSS_SPOT}};
    // Both layouts use the same two spots, and differ only in which enemy gets which.
    static const std::vector<Layout> pair{{{Boss, 1, 0.2f}, {Boss, 0, -0.2f}}, {{Boss, 0, -0.2f}, {Boss, 1, 0.2f}}};
    static const Layout wall{{Front, 2}, {Front, 3}, {Front, 4}, {Back, 0}, {Back, 1}};
    static const Layout wideWedge{{Front, 2}, {Back, 3}, {Back, 4}};
    static const Layout narrowWedge{{Front, 2}, {Back, 0}, {Back, 1}};
    static const Layout spear{{Front, 2}, {Back, 2, -0.1f}, {Back, 3}, {Back, 4}};
    static const Layout square{{Front, 0}, {Front, 1}, {Back, 0, -0.3f}, {Back, 1, 0.3f}};
    // clang-format off
    static const std::vector<Choice> choices{
        {0, 1, {alone}},
        {0, 2, pair},
        {0, 4, {{{Front, 0}, {Front, 1}, {Back, 3}, {Back, 4}},
                {{Back, 0}, {Back, 1}, {Front, 3}, {Front, 4}}}},
        {0, ANY, {{{Front, 0}, {Front, 1}, {Back, 2}, {Back, 3}, {Back, 4}}, wall}},
        {1, 1, {alone}},
        {1, 2, {{{Front, 2}, {Back, 2, -0.2f}},
                {{Front, 0}, {Back, 1}},
                {{Front, 1}, {Back, 0}}}},
        {1, 3, {wideWedge, narrowWedge}},
        {1, 4, {spear}},
        {1, 5, {wall}},
        {2, 2, pair},
        {2, 3, {{{Front, 3}, {Front, 4}, {Back, 2}},
                {{Front, 0}, {Front, 1}, {Back, 2}}}},
        {2, 4, {square, {{Front, 1}, {Front, 0}, {Back, 0, -0.3f}, {Back, 1, 0.3f}}}},
        {2, 5, {{{Front, 0}, {Front, 1}, {Front, 2}, {Back, 3}, {Back, 4}}}},
        {3, 3, {wideWedge, {{Front, 2}, {Front, 3}, {Front, 4}}, narrowWedge}},
        {3, 4, {{{Front, 2}, {Back, 3}, {Back, 4}, {Back, 2, -0.1f}},
                {{Front, 2}, {Front, 3}, {Front, 4}, {Back, 2, -0.1f}}}},
        {3, 5, {wall}},
        {4, 4, {spear, {{Front, 1}, {Front, 0}, {Back, 3}, {Back, 4}}, square}},
        {4, 5, {wall, {{Front, 0}, {Front, 1}, {Back, 4}, {Back, 3}, {Back, 2}}}},
        {FULL, ANY, {wall}},
    };
    // clang-format on
    return choices;
}

} // namespace

// Five or more close-combat enemies count as five, so 7 uses the last entry. A wave of three
// without any falls to the entry for every size and gets five places, of which the first three
// matter. Two close-combat enemies in a wave of one fit no entry and give an empty span. The span
// points into the static table, so it stays valid after the call.
std::span<const Place> Draw(int closeCombat, int size) {
    for (const Choice& choice : Choices())
        if (choice.closeCombat == std::min(closeCombat, FULL) && (choice.size == size || choice.size == ANY))
            return choice.layouts[Lumafen::MathUtils::random(0, static_cast<int>(choice.layouts.size()) - 1)];
    return {};
}

} // namespace Formations
