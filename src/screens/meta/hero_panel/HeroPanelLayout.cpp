/*
 * Builds the hero page: frame, tab buttons, the two tab panels and the tutorial mask. It also
 * looks up the button sprites that other hero screens fetch from this panel.
 */
#include "screens/meta/hero_panel/HeroPanel.h"
#include "screens/meta/hero_panel/UpgradePanel.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/perks/PerkPanel.h"
#include "theme/Theme.h"
#include "toolkit/tutorial/HoledLayerMask.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

HeroPanel& HeroPanel::Build(Object& object) {
    auto& panel = object.Add<HeroPanel>();
    // The title stays empty here because OnEnabled writes the hero's name into it.
    const Frame frame = AddHeroPage(object, "");
    panel.btnBack = frame.close;
    panel.mNameHero = frame.title;
    panel.mSpriteBtnGreen = Sprites::Get(SpriteName("button", Hue::Green));
    panel.mSpriteBtnGray = Sprites::Get(SpriteName("button", Hue::Grey));
    panel.mSpriteBtnBlue = Sprites::Get(SpriteName("button", Hue::Blue));
    panel.mSpriteBtnOrange = Sprites::Get(SpriteName("button", Hue::Gold));

    // One group for both tab buttons ties them together as alternatives.
    auto& tabs = object.Add<ToggleGroup>();
    panel.mTabUpgrade = &AddTab(object, "mTabUpgrade", "Upgrade", At(-150, 598, 290, 88), tabs);
    panel.mTabPerk = &AddTab(object, "mTabPerk", "Perk", At(150, 598, 290, 88), tabs);
    AddPanel(object, "panel", At(0, -104, 708, 1336));

    Object& pages = AddGroup(object, "Pages");
    panel.mUpgradePanel = &pages.Spawn("UpgradePanel", &UI::UpgradePanel::Build);
    panel.mPerkPanel = &pages.Spawn("PerkPanel", &PerkPanel::Build);
    panel.mInputMasker = &object.Spawn("mInputMasker", [](Object& mask) -> Utilities::HoledLayerMask& {
        return Utilities::HoledLayerMask::Build(mask, Skeletons::Get("tutorial_hand"));
    });
    // One mask serves both tabs. UpgradePanel::OnStart uses it without a check, so it must be
    // assigned before that tab first starts.
    panel.mUpgradePanel->mInputMasker = panel.mPerkPanel->mInputMasker = panel.mInputMasker;
    return panel;
}

} // namespace Pellbolt::UI
