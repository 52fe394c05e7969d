/*
 * Draws the group of five floors around the current one as a row of markers, joining lines and
 * bonus icons. Build creates the widgets once and keeps pointers to them; Show works out where the
 * floor falls in its group and redresses those same widgets, so it can be called again for another
 * floor. Build has to come first, since Show uses the pointers unchecked.
 */
#include "screens/main/floor_end/FloorStrip.h"

#include "game/state/GameData.h"
#include "game/state/floors/EnemiesGroup.h"
#include "screens/common/Celebration.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr float STEP = 120;
constexpr float FIRST_MARKER_X = -240;
constexpr float FIRST_LINE_X = -300;
constexpr Vec2 LINE{64, 26};
// The line into the current floor makes room for its larger marker.
constexpr Vec2 SHORT_LINE{54, 26};
constexpr float SHORT_LINE_SHIFT = -4;
constexpr int BONUS_PLACE = 2;
constexpr int BOSS_PLACE = 4;

// Takes the place within the group and the absolute floor number. At place 2 the icon alternates
// between groups: floor 3 gives 3 % 10 = 3, so coins, while floor 8 gives 8, so gems.
const Sprite* BonusAt(int place, int floor) {
    if (place == BONUS_PLACE)
        return Sprites::Get(floor % (2 * FloorStrip::FLOORS) <= FloorStrip::FLOORS ? "i_coinreward1" : "i_gemreward1");
    if (place == BOSS_PLACE)
        return Sprites::Get(GameData::Instance()->EnemiesGroup().FloorRewards().contains(floor) ? "iconRandomHero"
                                                                                                : "shop_4");
    return nullptr;
}

} // namespace

FloorStrip& FloorStrip::Build(Object& object) {
    auto& strip = object.Add<FloorStrip>();
    AddPanel(object, "bar_frame", At(-50, 0, 580, 36));
    for (Image*& line : strip.mImgBgLines)
        line = &AddPicture(object, "floor_line", At(0, 0));
    for (int place = 0; place < FLOORS; ++place) {
        const float x = FIRST_MARKER_X + STEP * static_cast<float>(place);
        strip.mImgIcons[place] = &AddPicture(object, "floor_next", At(x, 0));
        strip.mTxtFloors[place] = &AddLabel(object, "", At(x, 1, 52, 40), HEADING.Sized(30));
        strip.mImgIconRewards[place] = &AddIcon(object, {}, At(x, 82, 80, 80));
        Hover(strip.mImgIconRewards[place]->Owner(), 8);
    }
    return strip;
}

void FloorStrip::Show(int floor) {
    // Floors count from 1, hence the shift: floor 8 gives 7 % 5 = 2, and the numbers below run
    // from 6 to 10.
    const int current = (floor - 1) % FLOORS;
    for (int place = 0; place < FLOORS; ++place) {
        const int number = floor - current + place;
        const bool coming = place > current;
        mTxtFloors[place]->text = place == current ? "" : std::to_string(number);
        mImgIcons[place]->sprite = Sprites::Get(coming             ? "floor_next"
                                                : place == current ? "floor_current"
                                                                   : "floor_passed");
        mImgIcons[place]->SetNativeSize();

        // The first place keeps the full line. At place 2 the short one is centred at -300 + 240 -
        // 4 = -64 and ends at -37 instead of -28, while its left end moves by only 1.
        const bool isShort = place == current && place > 0;
        const float x = FIRST_LINE_X + STEP * static_cast<float>(place) + (isShort ? SHORT_LINE_SHIFT : 0);
        mImgBgLines[place]->Owner().Place(Anchor::CENTER, {x, 0}, isShort ? SHORT_LINE : LINE).SetActive(!coming);

        mImgIconRewards[place]->sprite = coming ? BonusAt(place, number) : nullptr;
        mImgIconRewards[place]->SetActive(mImgIconRewards[place]->sprite != nullptr);
    }
}

} // namespace Pellbolt::UI
