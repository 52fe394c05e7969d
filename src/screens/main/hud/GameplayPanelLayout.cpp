/*
 * Creates every widget of the HUD except the overlays and records the ones that later methods
 * change. Build runs the steps in a fixed order: the tap mechanics come before BuildOverlays,
 * which hands them the tutorial's hand. The rest goes from the top of the screen to the bottom,
 * each part anchored to its own edge. Several widgets start hidden, and it is left to other
 * methods to show them once the player's progress or the battle calls for it. Positions are
 * offsets from an anchor, so moving one block does not shift the blocks anchored elsewhere.
 */
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/TutorialCallBoss.h"
#include "battle/tap/TapMechanics.h"
#include "engine/assets/Sprites.h"
#include "game/state/constants/IDs.h"
#include "screens/common/Balances.h"
#include "screens/common/CastleBadge.h"
#include "screens/common/HudTab.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/main/hud/parts/BoosterView.h"
#include "services/ads/pacing/BannerViewController.h"
#include "theme/Columns.h"
#include "theme/Theme.h"
#include "theme/parts/PopIn.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

// The slots are all built at once and never added later; a smaller team only hides some of them.
constexpr int SLOT_COUNT = 5;

// A button at the side of the battlefield. Its figure plays "idle_1", or "active_1" when something waits behind it.
struct Shortcut {
    // As these are references, &wheel.button is the address of the widget itself. The pointers
    // kept in the panel therefore stay valid after the Shortcut has gone out of scope.
    Button& button;
    Skeleton& figure;
    Label& caption;
    Object& notice;
};

// The button comes back switched off, and so does its notice. A new shortcut stays invisible until
// some method activates its button.
Shortcut AddShortcut(Object& column, std::string name, std::string_view icon, std::string caption,
                     float captionHeight = 32) {
    Button& button = AddPictureButton(column, std::move(name), {}, At(0, 0, 128, 128));
    Object& face = button.Owner();
    face.SetActive(false);
    face.Add<PopIn>();
    Skeleton& figure = AddFigure(face, "hud_shortcut", At(0, 10), 1, "idle_1");
    figure.SetSlotSprite("icon", Sprites::Get(icon));
    // Half the height is taken off so that the plate's top edge stays at -32 and a taller caption
    // grows downwards. A height of 32 puts the centre at -48, and 56 puts it at -60.
    Object& plate = AddPanel(face, "hud_label", At(0, -32 - captionHeight / 2, 128, captionHeight));
    Label& label = AddLabel(plate, std::move(caption), Fill(7, 0, 7, 0), CAPTION.Sized(19));
    Object& notice = AddFigure(face, "notice", At(40, 48), 0.7f, "notif_1").Owner();
    notice.SetActive(false);
    return {button, figure, label, notice};
}

Object& AddHangingGrid(Object& parent, const Spot& spot, int columns, float spacing) {
    Object& grid = AddGrid(parent, spot, columns, spacing);
    // Cells that do not fill the spot gather at its top, so the first one keeps its place however
    // many follow.
    grid.Get<GridLayout>()->alignment = Anchor::TOP;
    return grid;
}

} // namespace

GameplayPanel& GameplayPanel::Build(Object& object) {
    auto& hud = object.Stretch().Add<GameplayPanel>();
    hud.playSound = false;
    hud.mBtnTutorialTap314 = &AddPictureButton(object, "mBtnTutorialTap314", {}, Fill(0, 640, 0, 340));
    // Hidden until PointAtField needs it as the target of a tap lesson.
    hud.mBtnTutorialTap314->SetActive(false);
    hud.mTapMechanics = &object.Spawn("TapMechanics", &::TapMechanics::Build);
    hud.BuildHeader();
    hud.BuildProgress();
    hud.BuildShortcuts();
    hud.BuildFooter();
    hud.BuildOverlays();
    return hud;
}

void GameplayPanel::BuildHeader() {
    AddPicture(Owner(), "hud_dusk", Across(Anchor::TOP, -140, 280, -20));
    mCashView = &AddCurrencyView(Owner(), IDs::CURRENCY_CASH, At(Anchor::TOP, -128, -50, 224, 56));
    mGoldView = &AddCurrencyView(Owner(), IDs::CURRENCY_GOLD, At(Anchor::TOP, 128, -50, 224, 56));
    mTargetCash = &mCashView->ImgIcon()->Owner();
    mTargetGold = &mGoldView->ImgIcon()->Owner();
    mBtnSetting = &AddIconButton(Owner(), "mBtnSetting", "icon_settings", At(Anchor::TOP_RIGHT, -58, -56, 88, 88));
}

void GameplayPanel::BuildProgress() {
    Object& crest = AddPicture(Owner(), "hud_crest", At(Anchor::TOP, 0, -134, 0, 0)).Owner();
    mTxtFloor = &AddLabel(crest, "", At(0, 4, 240, 56), TITLE.Sized(40));

    const Bar wave = AddBar(Owner(), At(Anchor::TOP, 0, -184, 380, 44), Hue::Red);
    mImgHpWave = &wave.fill;
    mTxtWave = &wave.label;
    AddIcon(wave.root, "icon_battle", At(Anchor::LEFT, 0, 2, 64, 64));

    const Bar time = AddBar(Owner(), At(Anchor::TOP, 0, -224, 320, 28), Hue::Gold);
    mImgBossTime = &time.fill;
    AddIcon(time.root, "icon_clock", At(Anchor::LEFT, 0, 0, 46, 46));
    // ShowBossTime brings this bar back through the parent of the fill image, so the fill has to
    // stay a direct child of the root.
    time.root.SetActive(false);

    // The call and leave buttons both take this spot, each in a group of its own. If both were
    // shown, one would lie over the other.
    constexpr Spot UNDER_THE_BARS = At(Anchor::TOP, 0, -262, 310, 96);
    mGroupCallBoss = &AddGroup(Owner(), "mGroupCallBoss");
    mBtnCallBoss = &AddButton(*mGroupCallBoss, "mBtnCallBoss", "FIGHT BOSS", UNDER_THE_BARS, Hue::Red, "icon_skull");
    mBtnCallBoss->Owner().Add<PopIn>();
    // Kept apart from the button so that ShowBtnCallBoss can show the button with or without its
    // tutorial.
    mTutorialCallBoss = &mBtnCallBoss->Owner().Add<TutorialCallBoss>();
    mGroupLeaveBoss = &AddGroup(Owner(), "mGroupLeaveBoss");
    mBtnLeaveBoss = &AddButton(*mGroupLeaveBoss, "mBtnLeaveBoss", "LEAVE", UNDER_THE_BARS, Hue::Purple, "icon_flee");

    mBoosterViewsGrid = &AddHangingGrid(Owner(), At(Anchor::TOP, 0, -414, 440, 200), 5, 6);
    // One view is made in advance, and AddBooster asks the pool for more under the same grid.
    mBoosterViewsPool = {&mBoosterViewsGrid->Spawn("BoosterView", &BoosterView::Build)};
    mTxtTopUser = &AddLabel(Owner(), "", At(Anchor::TOP, 0, -540, 440, 40), CAPTION);
}

void GameplayPanel::BuildShortcuts() {
    // A column 128 wide centred 72 from the edge leaves a margin of 8, since 72 - 64 = 8. The
    // right column mirrors it.
    Object& left = AddHangingGrid(Owner(), At(Anchor::TOP_LEFT, 72, -330, 128, 420), GridLayout::COLUMN, 14);
    Object& right = AddHangingGrid(Owner(), At(Anchor::TOP_RIGHT, -72, -330, 128, 420), GridLayout::COLUMN, 14);

    const Shortcut wheel = AddShortcut(left, "mBtnSlot", "icon_wheel", "WHEEL");
    mBtnSlot = &wheel.button;
    mSlotIconAnimation = &wheel.figure;
    mTxtSlotCooldown = &wheel.caption;
    mFreeSlotNotification = &wheel.notice;
    mBtnSlotMachine = &AddShortcut(left, "mBtnSlotMachine", "icon_slot", "SLOTS").button;

    const Shortcut daily = AddShortcut(left, "mBtnDailyReward", "icon_gift", "DAILY GIFT");
    mBtnDailyReward = &daily.button;
    // The panel keeps no pointer to this figure or its notice, so the waiting look set here is
    // what the player sees whenever the button is on.
    daily.figure.Play("active_1", true);
    daily.notice.SetActive(true);

    const Shortcut mine = AddShortcut(right, "mBtnTimeReward", "icon_mine", "");
    mBtnTimeReward = &mine.button;
    mModelTimeReward = &mine.figure;
    mTxtTimeReward = &mine.caption;
    mObjNotifiTimeReward = &mine.notice;

    // The plate is 56 high instead of 32 to give the wrapped caption room for a second line.
    const Shortcut boss = AddShortcut(right, "mBtnWorldBoss", "icon_world_boss", "", 56);
    mBtnWorldBoss = &boss.button;
    mTxtEliteBoss = &boss.caption;
    mTxtEliteBoss->wrap = true;
}

void GameplayPanel::BuildFooter() {
    // The footer stands on the space that an advertising banner takes, which is none until there is one.
    Object& bannerSpace = AddGroup(Owner(), "BannerSpace", Across(Anchor::BOTTOM, 0, 0));
    // With the pivot at the bottom, the space grows upwards from the screen's edge when a banner
    // gives it height. The slots and tabs are anchored to its top and rise with it.
    bannerSpace.SetPivot(Anchor::BOTTOM);
    mBannerViewController = &bannerSpace.Add<BannerViewController>();

    // The centre of the slots. Taking half a slot off again leaves ROW_HEIGHT + 8, so their lower
    // edge lies 8 above the tabs.
    constexpr float SLOTS_Y = HudTab::ROW_HEIGHT + 8 + HeroButton::SIZE.y / 2;
    mGroupHeroButtons =
        &AddGroup(bannerSpace, "mGroupHeroButtons", Across(Anchor::TOP, SLOTS_Y, HeroButton::SIZE.y, 4));
    // The strip takes the taps that fall between the slots, so they do not count as taps on the
    // battlefield behind it.
    AddPicture(*mGroupHeroButtons, "strip", Fill(-8, 56, -8, -24)).catchesPointer = true;
    for (int index = 0; index < SLOT_COUNT; ++index) {
        Object& place = AddGroup(*mGroupHeroButtons, "Place", Column(index, SLOT_COUNT, 0));
        // The well and its lock belong to the place, not to the hero button. When a slot is not
        // earned and its button is hidden, the lock is what remains to be seen.
        Object& well = AddPanel(place, "well", At(0, -34, HeroButton::SIZE.x - 8, 136));
        AddIcon(well, "icon_lock", At(0, 0, 48, 48)).color = MUTED.WithAlpha(0.3f);
        mHeroButtons.push_back(&place.Spawn(fmt::format("HeroButton{}", index), &HeroButton::Build));
    }

    Object& tabs = HudTab::AddRow(bannerSpace, Anchor::TOP);
    mBtnHero = &HudTab::Add(tabs, HudTab::HEROES);
    mBtnCastle = &HudTab::Add(tabs, HudTab::CASTLE);
    mBtnShop = &HudTab::Add(tabs, HudTab::SHOP);

    mBtnCastleNoti = &AddCastleBadge(*mBtnCastle);
    mObjNotifiShop =
        &AddFigure(AddGroup(mBtnShop->Owner(), "Badge"), "notice", HudTab::BADGE_SPOT, HudTab::BADGE_SCALE, "notif_1")
             .Owner();
}

} // namespace Pellbolt::UI
