#include "engine/ui/Image.h"
#include "game/state/events/GameEvents.h"
#include "screens/ScreensTest.h"
#include "screens/meta/chest/OpenChestPanel.h"
#include "screens/meta/tabbed_shop/ItemShopTab.h"
#include "screens/meta/tabbed_shop/ShopPanel.h"
#include "services/standins/StandIns.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;
using namespace Pellbolt;
using StandIns::AdMode;

namespace {

constexpr int WOODEN_CHEST = 2;
constexpr int FREE_CHEST = 3;
constexpr int ROYAL_CHEST = 4;

class ShopTest : public ScreensTest {
protected:
    void Arrange() override {
        FinishTutorials();
        StandIns::SetAdMode(AdMode::Ready);
        // The callback writes into this fixture, so it relies on the fixture living as long as
        // events can arrive.
        StandIns::OnAnalyticsEvent().Add([this](const std::string& event) { mEvents.push_back(event); });
    }

    static InfoItemShopData& Item(int id) { return *Game().ShopGroup().GetItemShopData(id); }
    static Utilities::JustButton& Button(std::string_view name, const Object& within = Hub().Owner()) {
        return *Shown(name, within)->Get<Utilities::JustButton>();
    }
    // Adds the difference, which is negative when the wallet holds more: from 100 to 59 it adds
    // -41.
    static void SetGold(int gold) { Wallet().AddGold(gold - Wallet().Gold()); }
    long Events(std::string_view name) const { return std::ranges::count(mEvents, name); }

    void OpenShop() {
        Hub().ShowShopPanel();
        Run(3);
    }
    void Buy(std::string_view card) { Click("btnBuy", *Shown(card)); }
    // Just lets time pass; how the ad ends is decided by the mode set before the purchase.
    void WatchVideo() { Run(10); }

    std::vector<std::string> mEvents;
};

TEST_F(ShopTest, TheOfferIsGrantedOnceAndOnlyByAVideoThatPays) {
    OpenShop();
    SetGold(0);
    StandIns::SetAdMode(AdMode::Skip);
    Buy("Welcome Pack");
    WatchVideo();
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_FALSE(Says("SOLD OUT"));

    StandIns::SetAdMode(AdMode::Ready);
    // The second round presses a card that is already sold out, so the gold must stay at 50.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Buy("Welcome Pack");
        WatchVideo();
        EXPECT_EQ(Wallet().Gold(), 50);
        EXPECT_TRUE(Says("SOLD OUT", *Shown("Welcome Pack")));
    }
}

TEST_F(ShopTest, LimitedStockSellsOutAndHiddenItemsLeaveTheirShelvesOut) {
    // Gems costs 10, gives 1 back and has a stock of 2. Hidden lacks the display flag, and neither
    // it nor Stray may bring up a card or a shelf title.
    ReinstallWith("Data/ShopNew", R"([
        {"id": 1, "display": true, "name": "Gems", "type": 2, "typePrice": 1, "price": 10, "stock": 2, "typeGroup": 3,
         "rewardTypes": [1], "rewardIds": [2], "rewardValues": [1]},
        {"id": 2, "name": "Hidden", "type": 8, "typeGroup": 2},
        {"id": 3, "display": true, "name": "Stray", "type": 8, "typeGroup": 5}])");
    OpenShop();
    SetGold(100);
    for (int attempt = 0; attempt < 3; ++attempt)
        Buy("Gems");
    // Two sales go through, 100 - 10 + 1 = 91 and 91 - 10 + 1 = 82, and the third press is
    // refused.
    EXPECT_EQ(Wallet().Gold(), 82);
    EXPECT_TRUE(Says("SOLD OUT"));
    for (const char* text : {"Hidden", "Stray", "TREASURE", "HEROES FOR SALE"})
        EXPECT_FALSE(Says(text)) << text;
}

TEST_F(ShopTest, AHeroSellsOnceFromWhenItIsOnSaleUntilTheNextDay) {
    OpenShop();
    SetGold(400);
    // The hero is not on sale yet, so this press must cost nothing.
    Buy("Legendary Hero");
    EXPECT_EQ(Wallet().Gold(), 400);

    Pass(20);
    const HeroData& hero = Hero(Game().ShopNewGroup().HeroLegendaryForSale());
    const Object& card = *Shown("Legendary Hero");
    EXPECT_TRUE(Says(hero.GetName(), card));
    Buy("Legendary Hero");
    Run(1);
    // The price is 320, so 400 - 320 = 80 shows a single sale.
    EXPECT_EQ(Wallet().Gold(), 80);
    EXPECT_TRUE(hero.Unlocked());
    EXPECT_TRUE(Says("SOLD OUT", card));
    EXPECT_EQ(Events("purchase_unit"), 1);

    // Draws a new hero as the next day would; the same card must follow, with its price and button
    // back.
    Game().ShopNewGroup().GetRandomHero();
    EXPECT_TRUE(Says("320", card));
    EXPECT_TRUE(Button("btnBuy", card).Enabled());
}

class ChestTest : public ShopTest {
protected:
    void Open(int item) {
        Item(item).ClaimReward(0);
        AwaitRewards();
    }
    void AwaitRewards() {
        // A failed assertion here returns from this helper only, so the calling test still runs
        // on.
        ASSERT_TRUE(RunUntil([] { return Shown("mBtns") != nullptr; }, 5));
    }
};

TEST_F(ChestTest, ItStaysUntilTheRewardsAreOutAndLeavesWithoutARecord) {
    Item(WOODEN_CHEST).ClaimReward(0);
    Run(1);
    // Both ways out are tried while the rewards are still coming, and both must be ignored.
    Click("mBtnBack");
    PressBack();
    EXPECT_EQ(Top(), "OpenChestPanel");

    // With no shop record to go back to, the panel has to close instead of offering another chest.
    Hub().Owner().Find<UI::OpenChestPanel>()->Init(1, {}, nullptr);
    EXPECT_TRUE(Hub().IsHudOnTop());
}

TEST_F(ChestTest, TheFreeButtonFollowsTheVideoItemWhicheverWasOpened) {
    Run(3);
    Open(WOODEN_CHEST);
    EXPECT_TRUE(Says("15", *Shown("mBtnBuy")));
    Click("mBtnFree");
    WatchVideo();
    AwaitRewards();
    // The wooden chest was opened, but the watch is counted on the free chest's item, whose
    // cooldown the button then shows.
    EXPECT_EQ(Item(FREE_CHEST).CountWatch(), 1);

    Open(WOODEN_CHEST);
    EXPECT_TRUE(Says("Wait...(9:", *Shown("mBtnFree")));
    EXPECT_FALSE(Button("mBtnFree").Enabled());
    // Ten minutes cover the whole wait, which had just dropped below 10:00.
    Pass(600);
    EXPECT_TRUE(Says("Free", *Shown("mBtnFree")));
    EXPECT_TRUE(Button("mBtnFree").Enabled());
}

TEST_F(ChestTest, AKeyOpensAChestFromTheRecordThatHoldsIt) {
    SetGold(100);
    Item(FREE_CHEST).ClaimFree(1);
    Open(FREE_CHEST);
    EXPECT_FALSE(Shown("mBtnBuy") || Shown("mBtnFree"));
    const HeardEvents<ActiveShopItemEvent> grants;
    const auto chestsOpened = [&] {
        // Compares the item pointer inside each event, so grants of other items are not counted.
        return std::ranges::count(grants.events, &Item(FREE_CHEST), &ActiveShopItemEvent::infoItemShopData);
    };
    Click("mBtnKeyChest1");
    AwaitRewards();
    EXPECT_EQ(chestsOpened(), 1);

    // "Free" takes a key of the video item before it asks for a video.
    Item(FREE_CHEST).ClaimFree(1);
    Open(WOODEN_CHEST);
    Click("mBtnFree");
    EXPECT_EQ(chestsOpened(), 2);
    // The free claim is used up by this click, which is why the chest opens without a video being
    // run.
    EXPECT_EQ(Item(FREE_CHEST).CountFreeClaim(), 0);
    EXPECT_EQ(Wallet().Gold(), 100);
}

TEST_F(ChestTest, TheTenPackShowsTenRewards) {
    SetGold(330);
    Open(ROYAL_CHEST);
    EXPECT_TRUE(Says("400", *Shown("mBtnBuyX10")));
    Click("mBtnBuyX10");
    AwaitRewards();
    // The button mentions 400, but the wallet falls by 320, from 330 to 10.
    EXPECT_EQ(Wallet().Gold(), 10);
    // Every card draws two images, so ten rewards give twenty.
    EXPECT_EQ(Shown("card")->Parent()->FindAll<Image>().size(), 2 * 10u);
}

class TabbedShopTest : public ShopTest {
protected:
    void Open(int gold) {
        SetGold(gold);
        // The panel goes on top before it is filled from the shop data, and the run lets it settle
        // before any press.
        Hub().PushPanelToTop(Hub().ShopPanel());
        Hub().ShopPanel()->Init(Game().ShopGroup());
        Run(3);
    }
    // Most cards are scrolled out of the pointer's reach.
    static void Press(std::string_view card) { Button("mBtnBuy", *Shown(card)).onClick.Raise(); }
    static std::size_t Tabs() { return Hub().Owner().FindAll<UI::ItemShopTab>(true).size(); }
};

TEST_F(TabbedShopTest, ABoughtPackTakesItsTabAndTheOldCardsAway) {
    // One short of the pack's price of 60, so the first click is refused and all five tabs stay.
    Open(59);
    Click("mBtnBuy", *Shown("Adventurer's Pack"));
    EXPECT_TRUE(Says("Not enough gold"));
    EXPECT_EQ(Tabs(), 5u);

    SetGold(60);
    Click("mBtnBuy", *Shown("Adventurer's Pack"));
    Step();
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Tabs(), 4u);
    // No listener may be left on the item, or a card that is gone would still be called on the
    // next purchase.
    EXPECT_TRUE(Item(1).OnBuyItem.IsEmpty());
}

TEST_F(TabbedShopTest, CardsDescribeTheirItemsAndFollowThem) {
    Open(15);
    EXPECT_TRUE(Says("10m worth", *Shown("Purse of Cash")));
    EXPECT_TRUE(Says("3h worth", *Shown("Cart of Cash")));
    EXPECT_TRUE(Says("for 3m", *Shown("Double Damage")));
    Press("Double Damage");
    EXPECT_TRUE(Says("00:03:00", *Shown("Double Damage")));

    Press("Pinch of Gems");
    WatchVideo();
    EXPECT_EQ(Wallet().Gold(), 5);
    EXPECT_TRUE(Says("4", *Shown("badge", *Shown("Pinch of Gems"))));
    // The wait is counted down on the card itself, so the text is matched just up to the minutes.
    EXPECT_TRUE(Says("Wait...(1:", *Shown("Pinch of Gems")));

    Press("Pouch of Gems");
    WatchVideo();
    Press("Pouch of Gems");
    EXPECT_EQ(Wallet().Gold(), 25);
    EXPECT_TRUE(Says("Wait tomorrow"));
}

TEST_F(TabbedShopTest, APermanentBoosterSellsOut) {
    Open(150);
    // Switches to the tab that holds the permanent boosters, since the press below needs its card
    // to be shown.
    Hub().ShopPanel()->SetupTab(IDs::SHOP_TYPE_BOOSTERS_PERMANENT);
    Step();
    Press("Boss Time");
    const Object& card = *Shown("Boss Time");
    EXPECT_TRUE(Says("Sold Out", card) && Says("FOREVER", card));
    EXPECT_FALSE(Button("mBtnBuy", card).Enabled());
}

} // namespace
