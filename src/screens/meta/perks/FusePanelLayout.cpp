/*
 * Lays out the fuse screen and fills in the pointers that the panel's other methods rely on. From
 * top to bottom come the slots, the list of perks and the two buttons, placed by fixed offsets.
 */
#include "game/state/constants/Constants.h"
#include "screens/common/Celebration.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/perks/FusePanel.h"
#include "screens/meta/perks/PerkFuseInfoUi.h"
#include "services/Config.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

FusePanel& FusePanel::Build(Object& object) {
    constexpr float WIDTH = 640;
    constexpr float SLOTS_Y = 330;
    constexpr float BUTTONS_Y = -630;
    constexpr float NAME_ROOM = 62;
    auto& panel = object.Add<FusePanel>();
    panel.btnBack = AddHeroPage(object, "FUSE").close;
    AddPanel(object, "panel", At(0, -60, 708, 1380));

    AddPanel(object, "well", At(0, 380, WIDTH, 420));
    AddGlow(object, At(0, SLOTS_Y, 620, 300), SKY.WithAlpha(0.45f));
    AddLabel(object, "Fuse three copies of a perk into one of the next rarity.", At(0, 520, 560, 90), BODY);
    Object& slots = AddGrid(object, At(0, SLOTS_Y, WIDTH, PerkCell::SIDE), GridLayout::ROW, 24);
    slots.SetScale(1.25f);
    // IsFull compares with the number of slots made here, so Config::SL_FUSE sets how many perks a
    // fuse takes; the label above says three in words and has to be kept in step.
    for (int index = 0; index < Config::SL_FUSE; ++index)
        panel.mListPerkFuse.push_back(&slots.Spawn("Slot" + std::to_string(index + 1), &PerkFuseInfoUi::Build));

    const List list = AddList(AddPanel(object, "well", At(0, -195, WIDTH, 690)), Fill(6), 4);
    // A perk's name hangs below its cell; the spacing leaves room for it between rows, and the
    // padding does so under the last one.
    list.grid.spacing.y = list.grid.padding.bottom = NAME_ROOM;
    panel.mRectPerkContainer = &list.content;
    panel.mListPerks = {&list.content.Spawn("Perk", &PerkFuseInfoUi::Build)};

    auto& gold = AddPriceButton(object, "mBtnFuse", "Fuse", "i_gem_1", At(-164, BUTTONS_Y, 312, 132));
    // The same constant that OnBtnFuse_Click charges, so the label and the price agree.
    gold.labelTMPCost()->text = std::to_string(Constants::COST_FUSE_GEAR);
    panel.mBtnFuse = &gold;
    panel.mBtnFuseAds = &AddVideoButton(object, "mBtnFuseAds", "Free", At(164, BUTTONS_Y, 312, 132));
    panel.mBurst = &AddStarBurst(object, At(0, SLOTS_Y));
    return panel;
}

} // namespace Pellbolt::UI
