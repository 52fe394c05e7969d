/*
 * Walks through the hero screens: the team panel, upgrades, gear, evolution and perk fusing.
 * Helpers open a panel for Bram or for a slot and wait for it to settle, and the tests then click
 * as a player would or call a handler directly where a button may be out of reach. The results are
 * read from the hero's data and the wallet, and several tests change the selection after a request
 * to see that the request keeps its own hero.
 */
#include "battle/heroes/HeroButton.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "game/state/GameState.h"
#include "screens/PopupTest.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/meta/hero_panel/HeroPanel.h"
#include "screens/meta/hero_widgets/FatalityInfo.h"
#include "screens/meta/hero_widgets/WeaponInfo.h"
#include "screens/meta/perks/PerkFuseInfoUi.h"
#include "screens/meta/perks/PerkInfoUi.h"
#include "screens/meta/team_panel/EditTeamHeroButton.h"
#include "screens/meta/team_panel/EditTeamPanel.h"

#include <set>

using namespace Engine;
using namespace Pellbolt;
using namespace Pellbolt::UI;

namespace {

// Three copies of this perk fuse into one of the next.
constexpr int PLAIN_PERK = 16;
constexpr int FUSED_PERK = 17;

class HeroScreensTest : public PopupTest {
protected:
    static HeroData& Bram() { return Hero(BRAM); }
    // Looked up by the place Bram holds now, so it needs him in the team; a test that moves him
    // out has to take the reference first.
    static HeroButton& BramsSlot() { return *Hud().HeroButtons().at(Bram().EquipedIndex()); }
    static Object& Front() { return Hub().TopPanel()->Owner(); }

    void OpenTeam(HeroButton& slot) {
        Hub().PushPanelToTop(Hub().EditTeamPanel());
        Hub().EditTeamPanel()->Init(slot);
        Wait(0.5);
    }

    void Choose(int hero) {
        // The buttons stand in order of hero id, which starts at 1, so hero 9 is at index 8.
        Hub().EditTeamPanel()->Choice(*Front().FindAll<EditTeamHeroButton>().at(hero - 1));
        Wait(0.5);
    }

    void OpenBram(HeroPanel::Tab tab) {
        // The panel takes its hero from this shared id, so it is set before the panel is shown and
        // refreshed.
        HeroPanel::idHeroShow() = BRAM;
        Hub().PushPanelToTop(Hub().HeroPanel());
        Hub().HeroPanel()->Refresh(tab);
        Wait(0.6);
    }

    // Play stops at level 25, far below an evolution.
    static void ReachEvolveLevel() {
        // Raises the stored number directly, one at a time, and stops at the first value that
        // allows an evolution.
        while (!Bram().CheckCanEvolve())
            Bram().getDataById<Lumafen::IntegerData>(1)->addValue(1);
    }

    void EvolveBramForGold() {
        ReachEvolveLevel();
        Wallet().AddGold(10);
        OpenBram(HeroPanel::Tab::Upgrade);
        // The first click leads to the evolve panel and the second, after the wait, spends the 10
        // gold there.
        Click("mBtnEvolve");
        Wait(0.6);
        Click("mBtnEvolve");
    }

    template <class Cell>
    void ClickCell(std::size_t index, const char* name = "Perk") {
        auto cells = Front().FindAll<Cell>();
        // Keeps only cells whose object name starts with the given prefix, so the index counts
        // those alone; an index past the end throws.
        std::erase_if(cells, [name](const Cell* cell) { return !cell->Owner().name.starts_with(name); });
        Click("mBtnSelect", cells.at(index)->Owner());
    }

    void PutThreeCopiesIn() {
        // Bram already owns one copy, so two more make the three that a fuse needs.
        Bram().AddPerk(PLAIN_PERK);
        Bram().AddPerk(PLAIN_PERK);
        Hub().HeroPanel()->ShowFusePanel(Bram());
        Wait(0.6);
        for (std::size_t index = 0; index < 3; ++index)
            ClickCell<PerkFuseInfoUi>(index);
    }
};

TEST_F(HeroScreensTest, AHeroIsUnlockedOnceForGoldAndThenTakesTheSlot) {
    HeroButton& slot = BramsSlot();
    for (const int fillsTheTeam : {6, 8})
        Hero(fillsTheTeam).Unlock();
    // One short of the price of 25, so the first click must fail; with 26 more the wallet holds 50
    // and a single purchase leaves 25.
    Wallet().AddGold(24);
    OpenTeam(slot);
    Choose(MABEL);
    Click("mBtnGold");
    EXPECT_FALSE(Hero(MABEL).Unlocked());

    Wallet().AddGold(26);
    Click("mBtnGold");
    // Calls the handler directly, as a second press that reaches the panel after the hero is
    // already unlocked.
    Hub().EditTeamPanel()->BtnGold_Pressed();
    EXPECT_EQ(Wallet().Gold(), 25);
    Click("mBtnSwitch");
    EXPECT_EQ(slot.HeroData(), &Hero(MABEL));
    EXPECT_FALSE(Bram().IsEquiped());
}

TEST_F(HeroScreensTest, AVideoUnlocksTheHeroItWasAskedFor) {
    OpenTeam(BramsSlot());
    Choose(MABEL);
    WatchVideo("mBtnFree");
    // The choice moves on after the video was asked for, and the unlock must not move with it.
    Choose(9);
    EXPECT_TRUE(Hero(MABEL).Unlocked());
    EXPECT_FALSE(Hero(9).Unlocked());
}

TEST_F(HeroScreensTest, AddingWithNobodyChosenDoesNothing) {
    HeroButton& empty = *Hud().HeroButtons().back();
    OpenTeam(empty);
    Hub().EditTeamPanel()->BtnSwitch_Pressed();
    EXPECT_EQ(empty.HeroData(), nullptr);
    EXPECT_EQ(Top(), "EditTeamPanel");
}

TEST_F(HeroScreensTest, LevelsAreBoughtUpToTheTopAndNoFurther) {
    GiveCash(100'000);
    OpenBram(HeroPanel::Tab::Upgrade);
    // Bram starts at level 1, so 24 clicks bring him to 25; the click after that must cost
    // nothing.
    for (int level = 1; level < 25; ++level)
        Click("mBtnUpdate");
    EXPECT_EQ(Bram().Level(), 25);
    const float cash = Cash();
    Click("mBtnUpdate");
    EXPECT_EQ(Cash(), cash);
}

TEST_F(HeroScreensTest, ATapWithoutCashOffersSomeAndThenReturnsToTheHero) {
    OpenBram(HeroPanel::Tab::Upgrade);
    // Empties the cash but leaves gold, so the offer that opens can be paid for.
    Wallet().PayCash(Wallet().Cash());
    Wallet().AddGold(10);
    Click("mBtnUpdate");
    Wait(0.6);
    ASSERT_EQ(Top(), "PopupAskVideo");

    Click("mBtnGold");
    Wait(0.6);
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_GT(Cash(), 0);
    EXPECT_EQ(Top(), "UpgradeHero");
}

TEST_F(HeroScreensTest, TheCarouselPutsOnTheGearItStopsAtUnlessThatIsLocked) {
    Game().HeroesGroup().UnlockGear(202);
    Bram().UseGear(201);
    OpenBram(HeroPanel::Tab::Upgrade);
    // The first step lands on the unlocked gear 202 and puts it on; the second stops at a locked
    // one, which must leave 202 in use.
    for (int step = 0; step < 2; ++step) {
        Click("mBtnNext");
        Wait(0.6);
        EXPECT_EQ(Bram().IndexGearUse(), 202);
    }
}

// The pictures that a widget draws, in order; widgets that differ only in their own picture still differ here.
template <class Widget>
std::set<std::vector<const Sprite*>> PicturesOfEach(const Object& within) {
    // Equal lists collapse into one entry, so the size matches the number of widgets only if no
    // two of them draw the same pictures.
    std::set<std::vector<const Sprite*>> pictures;
    for (const Widget* widget : within.FindAll<Widget>()) {
        std::vector<const Sprite*> sprites;
        for (const Image* image : widget->Owner().template FindAll<Image>(true))
            sprites.push_back(image->sprite);
        pictures.insert(sprites);
    }
    return pictures;
}

TEST_F(HeroScreensTest, EachMoveAndEachWeaponOfAHeroShowsAPictureOfItsOwn) {
    OpenBram(HeroPanel::Tab::Upgrade);
    EXPECT_EQ(PicturesOfEach<FatalityInfo>(Front()).size(), Bram().GetFatalitys().size());
    EXPECT_EQ(PicturesOfEach<WeaponInfo>(Front()).size(), Bram().ListWeaponsData().size());
}

TEST_F(HeroScreensTest, AnEvolutionIsRevealedOnlyWhenItHappenedAndBringsAWeapon) {
    // Bram has not reached the level for an evolution, so the video must change nothing and no
    // Continue button may follow.
    Hub().ShowEvolvePanel(Bram());
    Wait(0.6);
    WatchVideo("mBtnAdsEvolve");
    // As long as the wait after the real evolution below, where Continue does appear, so its
    // absence here is not just a matter of being early.
    Wait(7);
    EXPECT_FALSE(Shown("mBtnContinue"));
    PressBack();

    EvolveBramForGold();
    EXPECT_EQ(Bram().Evolve(), 1);
    EXPECT_EQ(Wallet().Gold(), 0);
    Wait(7);
    Click("mBtnContinue");
    Wait(0.6);

    const std::vector<int>& weapons = Bram().baseData().arrIdWeapon;
    for (const std::size_t index : {0, 1}) {
        Click("mBtn", Shown("WeaponInfo", Front())->Parent()->Child(static_cast<int>(index)));
        EXPECT_EQ(Bram().WeaponUse(), weapons[index]);
    }
}

TEST_F(HeroScreensTest, TheHiddenHeroPanelFollowsAnEvolutionWithoutComplaint) {
    std::vector<std::string> warnings;
    // Declared after the list it writes to, so it is destroyed before it.
    const Log::Listener listener([&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning)
            warnings.emplace_back(line);
    });
    EvolveBramForGold();
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(HeroScreensTest, APerkIsEquippedFromTheList) {
    Bram().AddPerk(FUSED_PERK);
    OpenBram(HeroPanel::Tab::Perk);
    // Index 1 is the added perk; the one Bram started with comes first.
    ClickCell<PerkInfoUi>(1);
    Click("mBtnEquip");
    EXPECT_EQ(Bram().PerkUse()->id, FUSED_PERK);
    EXPECT_TRUE(Says("Equipped"));
}

TEST_F(HeroScreensTest, ThreeCopiesFuseIntoOneForGold) {
    OpenBram(HeroPanel::Tab::Perk);
    PutThreeCopiesIn();
    // Without gold the fuse is refused and all three copies must remain.
    Click("mBtnFuse");
    EXPECT_EQ(Bram().ListPerksData().size(), 3);

    Wallet().AddGold(10);
    Click("mBtnFuse");
    ASSERT_EQ(Bram().ListPerksData().size(), 1);
    EXPECT_EQ(Wallet().Gold(), 0);

    // The selection went into the fuse, so Equip must not take the new perk off.
    PressBack();
    Wait(0.6);
    Click("mBtnEquip");
    ASSERT_TRUE(Bram().PerkUse());
    EXPECT_EQ(Bram().PerkUse()->id, FUSED_PERK);
}

TEST_F(HeroScreensTest, AVideoFusesThePerksItWasAskedFor) {
    OpenBram(HeroPanel::Tab::Perk);
    PutThreeCopiesIn();
    WatchVideo("mBtnFuseAds");
    // The panel now shows another hero, but the video's fuse still has to use Bram's three copies.
    Hub().ShowFusePanel(Hero(WREN));
    Wait(0.5);
    EXPECT_EQ(Bram().ListPerksData().size(), 1);
}

} // namespace
