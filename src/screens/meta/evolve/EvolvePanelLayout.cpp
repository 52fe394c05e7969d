/*
 * Builds the widgets of the evolve screen and leaves the panel holding pointers to those it
 * changes later. Build stacks them from back to front: the page with the offer, the backdrop that
 * will cover it, the hero, then the result. The reveal relies on this order, because it fades the
 * backdrop in behind the hero and shows the result on top.
 */
#include "battle/effects/ParticleMan.h"
#include "engine/particles/ParticleEmitter.h"
#include "screens/common/Celebration.h"
#include "screens/common/HeroModel.h"
#include "screens/meta/evolve/EvolvePanel.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/hero_widgets/LevelBar.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr float WIDTH = 640;
// Shared by the offer's two buttons and by Continue, so that Continue appears in the row they
// stood in.
constexpr float BUTTONS_Y = -580;

} // namespace

EvolvePanel& EvolvePanel::Build(Object& object) {
    auto& panel = object.Add<EvolvePanel>();
    panel.btnBack = AddHeroPage(object, "EVOLVE").close;
    panel.BuildOffer(object);
    panel.mImgLock = &AddBackdrop(object);

    // The hero stays in front of the cover, and moves on into the reveal.
    Object& hero = AddGroup(object, "mGroupHero", At(0, 0));
    panel.mGroupHero = &hero;
    // Sunburst, figure, stars and sparkles are all children of this group, so moving the group in
    // the reveal carries them along.
    AddSunburst(hero, At(0, 160, 380, 380), GOLD.WithAlpha(0.55f));
    panel.mSkeletonHero = &AddHeroOnPedestal(hero, At(0, 20), 1.1f);
    panel.mGroupStars = &panel.mStars.Build(hero, {0, 400});
    panel.mEvolveEffect = &AddSparkles(hero, At(0, 170, 460, 420)).Add<ParticleMan>();
    // The sparkles wait for CompleEvole, which plays them; otherwise they would start as soon as
    // the screen opens.
    panel.mEvolveEffect->ParticleSystem().settings.playOnEnable = false;
    panel.mEvolveEffect->ParticleSystem().settings.rate = 36;
    panel.BuildReveal(object);
    return panel;
}

void EvolvePanel::BuildOffer(Object& body) {
    AddPanel(body, "panel", At(0, -60, 708, 1280));
    AddPanel(body, "well", At(0, 265, WIDTH, 530));
    AddLabel(body, "Evolving brings", At(160, 456, 280, 48), HEADING.Sized(32).Tinted(GOLD));
    mStats.Build(body, At(160, 240, 280, 300), 90);
    AddLabel(body, "New level cap", At(0, -52, WIDTH, 44), HEADING.Sized(30).Tinted(MUTED));
    mLevelBar = &LevelBar::Add(body, {0, -124}, 1.6f);
    AddLabel(body, "Weapons", At(0, -236, WIDTH, 44), HEADING.Sized(30).Tinted(MUTED));
    mWeapons.Build(body, At(0, -346, WIDTH, 144));

    // Centred on -164 and 312 wide, this button spans -320 to -8 and its neighbour 8 to 320:
    // together the full WIDTH, with a gap of 16.
    auto& gold = AddPriceButton(body, "mBtnEvolve", "Evolve", "i_gem_1", At(-164, BUTTONS_Y, 312, 132), Hue::Green);
    mBtnEvolve = &gold;
    mTxtBtnEvolve = gold.labelTMPCost();
    mBtnAdsEvolve = &AddVideoButton(body, "mBtnAdsEvolve", "Free", At(164, BUTTONS_Y, 312, 132));
    mBtnAdsEvolveModel = &AddShine(*mBtnAdsEvolve);
}

void EvolvePanel::BuildReveal(Object& body) {
    mGroupEnd = &AddGroup(body, "mGroupEnd");
    AddConfetti(*mGroupEnd, At(0, 420));
    mLevelBarEnd = &LevelBar::Add(*mGroupEnd, {0, 110}, 1.6f);
    // A child of the body and not of mGroupEnd, so the reveal has to switch it on by itself, after
    // the level bar.
    mGroupStatsEnd = &AddPanel(body, "panel", At(0, -200, 680, 420));
    mGroupStatsEnd->Add<PopIn>();
    // WriteChanges unpacks these by position as HP, attack and cash, so the order must match
    // there. Rows are 96 high and 112 apart, which leaves 16 between them.
    mChanges = {AddChange(*mGroupStatsEnd, "icon_heart", "HP", 116), AddChange(*mGroupStatsEnd, "icon_sword", "DMG", 4),
                AddChange(*mGroupStatsEnd, "i_coin_1", "Cash", -108)};
    mBtnContinue = &AddButton(body, "mBtnContinue", "Continue", At(0, BUTTONS_Y, 380, 124));
    mBtnContinue->Owner().Add<PopIn>();
    mGainTexts.Build(body, {-190, 330}, {190, 330});
}

// The old value is aligned right and the new one left, so both keep close to the arrow whatever
// their length. Both start empty until WriteChanges fills them.
EvolvePanel::Change EvolvePanel::AddChange(Object& parent, std::string_view icon, std::string name, float y) {
    Object& row = AddPanel(parent, "well", At(0, y, 600, 96));
    AddIcon(row, icon, At(-250, 0, 68, 68));
    AddLabel(row, std::move(name), At(-152, 0, 100, 44), HEADING.Sized(30).Tinted(MUTED).Left());
    AddIcon(row, "icon_arrow", At(90, 0, 48, 48));
    return {&row, &AddLabel(row, "", At(-22, 0, 150, 50), HEADING.Right()),
            &AddLabel(row, "", At(206, 0, 150, 50), HEADING.Tinted(GREEN).Left())};
}

} // namespace Pellbolt::UI
