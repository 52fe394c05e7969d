/*
 * Fills a scrolling row with one cell per weapon of a hero and moves the view to the weapon in
 * use. Build comes first and makes the row with the one cell that the pool starts from; Show then
 * frees the cells, takes them again in the order of the hero's list and scrolls.
 */
#include "screens/meta/hero_widgets/WeaponList.h"

#include "game/state/heroes/HeroData.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/hero_widgets/WeaponInfo.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

// From here on the evolve screen goes to the very end, so that the next weapon is in view as well.
constexpr float NEAR_THE_END = 0.75f;

} // namespace

Object& WeaponList::Build(Object& parent, const Spot& spot) {
    Object& well = AddPanel(parent, "well", spot);
    const List list = AddList(well, Fill(5), GridLayout::ROW, 14);
    mScrollRectGuns = &list.view;
    mRectWeaponContainer = &list.content;
    mListWeapon = {&list.content.Spawn("WeaponInfo", &WeaponInfo::Build)};
    return well;
}

void WeaponList::Show(HeroData& hero, bool isPopupEvolve, const std::function<void(WeaponInfo&)>& onClick) {
    const auto& weapons = hero.ListWeaponsData();
    float position = 0;
    Utilities::ComponentExtension::Free(mListWeapon);
    for (std::size_t index = 0; index < weapons.size(); ++index) {
        WeaponInfo& cell = AppendFromPool(mListWeapon, *mRectWeaponContainer);
        cell.SetInfo(hero, weapons[index].id, isPopupEvolve);
        cell.onClick = onClick;
        // The first weapon keeps the row at 0. Of 8 weapons, the one at index 5 gives 6 / 8 =
        // 0.75, which the evolve screen turns into 1.
        if (index > 0 && weapons[index].id == hero.WeaponUse())
            position = static_cast<float>(index + 1) / static_cast<float>(weapons.size());
    }
    // The cells are laid out now, so that the scroll position applies to the row they make.
    mRectWeaponContainer->Get<GridLayout>()->Arrange();
    mScrollRectGuns->SetNormalizedPosition({isPopupEvolve && position >= NEAR_THE_END ? 1 : position, 0});
}

} // namespace Pellbolt::UI
