/*
 * Builds the upgrade panel's widgets in code and keeps pointers to those that change later. Build
 * runs the part builders one after another on the same object and then hides it. Pools for
 * fatality cards, gear cells and level-up effects each start with one spawned member, from which
 * the other methods obtain more.
 */
#include "battle/effects/ParticleMan.h"
#include "screens/common/Celebration.h"
#include "screens/common/HeroCard.h"
#include "screens/meta/hero_panel/GearButton.h"
#include "screens/meta/hero_panel/UpgradePanel.h"
#include "screens/meta/hero_widgets/FatalityInfo.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/hero_widgets/HeroPoser.h"
#include "screens/meta/hero_widgets/LevelBar.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

// Positions are measured from the panel's middle, so the content reaches from -320 to 320. The
// stats, 290 wide around STATS_X, take 10 to 300 and leave the left side to the hero.
constexpr float WIDTH = 640;
constexpr float HERO_X = -165;
constexpr float STATS_X = 155;

ParticleMan& BuildLevelUpEffect(Object& object) {
    AddStarBurst(object, At(0, 0)).SetScale(0.4f);
    // Starts inactive, so the pool's first effect does not show before a level is gained.
    object.SetActive(false);
    return object.Add<ParticleMan>();
}

} // namespace

UpgradePanel& UpgradePanel::Build(Object& object) {
    auto& panel = object.Stretch().Add<UpgradePanel>();
    panel.BuildNavigation(object);
    panel.mRectFatalityContainer = &AddGrid(object, At(0, -106, WIDTH, 324), GridLayout::COLUMN, 6);
    panel.mListFatality = {&panel.mRectFatalityContainer->Spawn("FatalityInfo", &FatalityInfo::Build)};
    panel.BuildEquipment(object);
    panel.BuildButtons(object);
    panel.BuildStage(object);
    object.SetActive(false);
    return panel;
}

void UpgradePanel::BuildStage(Object& body) {
    AddPanel(body, "well", At(0, 348, WIDTH, 372));
    AddSunburst(body, At(HERO_X, 330, 310, 310), SKY.WithAlpha(0.45f));
    mStars.Build(body, {HERO_X + 4, 496});
    mPoser = &HeroPoser::Add(body, At(HERO_X, 226), 0.92f);
    mTxtName = &AddLabel(body, "", At(STATS_X, 498, 290, 50), HEADING.Tinted(GOLD));
    mLevelBar = &LevelBar::Add(body, {STATS_X, 444}, 0.96f);
    mStats.Build(body, At(STATS_X, 294, 290, 240), 48);

    mFxAddGroup = &AddGroup(body, "mFxAddGroup", At(HERO_X, 320));
    mFXUpLevelsPool = {&mFxAddGroup->Spawn("LevelUp", &BuildLevelUpEffect)};
    // Both places are the same point above the hero, so the two texts of a level differ just by
    // their wait and scatter.
    mGainTexts.Build(body, {HERO_X, 380}, {HERO_X, 380});
}

void UpgradePanel::BuildNavigation(Object& body) {
    Object& row = AddGrid(body, At(0, 109, WIDTH, 84), GridLayout::ROW, 24);
    // Each entry keeps its button, and the card and check mask are children of that button, so
    // they move and hide with it.
    for (int index = 0; Navigation & navigation : mTogNavigations) {
        navigation.button = &AddPictureButton(row, "mTogNavigation" + std::to_string(index++), {}, At(0, 0, 84, 84));
        navigation.card = &AddHeroCard(navigation.button->Owner(), Fill());
        navigation.checkMask = &AddSelection(navigation.button->Owner());
    }
}

void UpgradePanel::BuildEquipment(Object& body) {
    // Passed for the first focus after a reset, which the carousel makes while it is still
    // transparent.
    constexpr float FIRST_FOCUS_SECONDS = 0.1f;
    mWeapons.Build(body, At(0, -350, WIDTH, 144));
    mCarousel = &Carousel::Add(body, At(0, -516, WIDTH, 168), GearButton::PITCH, FIRST_FOCUS_SECONDS);
    mGearButtons = {&mCarousel->Content().Spawn("Gear", &GearButton::Build)};
}

// Two buttons of 312 around -164 and 164 fill the width of 640 and leave a gap of 16.
void UpgradePanel::BuildButtons(Object& body) {
    constexpr float Y = -674;
    mBtnEvolve = &AddButton(body, "mBtnEvolve", "Evolve", At(-164, Y, 312, 120), Hue::Gold, "icon_crown");
    mObjCYEvole = &AddNotice(mBtnEvolve->Owner()).Owner();
    auto& upgrade = AddButton(body, "mBtnUpdate", "", At(164, Y, 312, 120), Hue::Green, "icon_upgrade");
    mBtnUpdate = &upgrade;
    // Kept apart because ShowUpgradePrice rewrites this label with each price.
    mTxtBtnUpgrade = upgrade.labelTMP();
    mObjCYUpgrade = &AddNotice(upgrade.Owner()).Owner();
}

} // namespace Pellbolt::UI
