/*
 * Assembles the perk panel's widget tree and stores in the panel the pointers it will need later.
 * Pieces are added from the backdrop upwards: well, sunburst and sparkles first, then stars, hero,
 * labels and stats, then the perk list and the buttons. The texts start empty, and the finished
 * object is handed back switched off.
 */
#include "screens/common/Celebration.h"
#include "screens/meta/hero_widgets/HeroPoser.h"
#include "screens/meta/perks/PerkInfoUi.h"
#include "screens/meta/perks/PerkPanel.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

PerkPanel& PerkPanel::Build(Object& object) {
    constexpr float WIDTH = 640;
    constexpr float BUTTONS_Y = -674;
    auto& panel = object.Stretch().Add<PerkPanel>();
    panel.playSound = false;

    AddPanel(object, "well", At(0, 184, WIDTH, 700));
    AddSunburst(object, At(0, 250, 480, 480), SKY.WithAlpha(0.45f));
    AddSparkles(object, At(0, 260, 480, 340), SKY);
    panel.mStars.Build(object, {0, 490});
    panel.mPoser = &HeroPoser::Add(object, At(0, 110), 1.3f);
    panel.mTxtName = &AddLabel(object, "", At(0, -6, 580, 56), NUMBER);
    panel.mTxtRace = &AddLabel(object, "", At(0, -54, 580, 40), CAPTION.Sized(28));
    panel.mStats.Build(object, At(0, -116, 480, 80), 56);

    // The list scrolls its own content object, so rows belong under list.content and not under the
    // well. One row is spawned here and becomes the first entry of mListPerks.
    const List list = AddList(AddPanel(object, "well", At(0, -390, WIDTH, 420)), Fill(6), 4);
    panel.mRectPerkContainer = &list.content;
    panel.mListPerks = {&list.content.Spawn("Perk", &PerkInfoUi::Build)};

    // Two 312-wide buttons at -164 and 164 span -320 to 320, which is exactly WIDTH, with a gap of
    // 16 between them.
    panel.mBtnFuse = &AddButton(object, "mBtnFuse", "Fuse", At(-164, BUTTONS_Y, 312, 120), Hue::Blue, "icon_hammer");
    panel.mObjCyFuse = &AddNotice(panel.mBtnFuse->Owner()).Owner();
    auto& equip = AddButton(object, "mBtnEquip", "Equip", At(164, BUTTONS_Y, 312, 120), Hue::Gold);
    panel.mBtnEquip = &equip;
    panel.mTxtBtnEquip = equip.labelTMP();
    object.SetActive(false);
    return panel;
}

} // namespace Pellbolt::UI
