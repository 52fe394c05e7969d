/*
 * Exercises the wallet through payments, limits, saving and display. Each change of an amount
 * raises an event, and the tests listen for it to tell a real change from a refused or empty one.
 * The view test shows the same amounts on a label, and the last test uses a currency on its own,
 * with a cap and an end date.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/WiredGameTest.h"
#include "game/state/events/GameEvents.h"
#include "game/state/wallet/CurrencyData.h"
#include "game/state/wallet/CurrencyView.h"

using namespace Engine;
using namespace Pellbolt;
using namespace testing;

namespace {

using WalletTest = WiredGameTest;

TEST_F(WalletTest, PaysOnlyWhatItHoldsAndAnnouncesEachChange) {
    for (const int currency : {IDs::CURRENCY_CASH, IDs::CURRENCY_GOLD}) {
        const HeardEvents<CurrencyChangedEvent> changes;
        Wallet().Add(currency, BigNumberAlpha(100));
        EXPECT_FALSE(Wallet().CanPay(currency, BigNumberAlpha(101)));
        EXPECT_FALSE(Wallet().Pay(currency, BigNumberAlpha(101)));
        EXPECT_TRUE(Wallet().Pay(currency, BigNumberAlpha(100)));
        EXPECT_EQ(Wallet().GetValue(currency), "0");
        // Two events, one for the gain and one for the payment that went through; the refused
        // payment raises none.
        EXPECT_THAT(changes.events, AllOf(SizeIs(2), Each(Field(&CurrencyChangedEvent::id, currency))));
    }
    // Currency 3 is not in the wallet, so even a price of 0 is refused.
    EXPECT_FALSE(Wallet().Pay(3, BigNumberAlpha(0)));
}

TEST_F(WalletTest, LessThanOneCashIsNone) {
    const HeardEvents<CurrencyChangedEvent> changes;
    GiveCash(0.5f);
    // Half a unit rounds to nothing: the payment succeeds, but no amount changes and no event is
    // raised.
    EXPECT_TRUE(Wallet().PayCash(BigNumberAlpha(0.5f)));
    EXPECT_EQ(changes.Count(), 0);
}

TEST_F(WalletTest, CashHasNoBoundAndGoldSaturates) {
    Wallet().AddCash(BigNumberAlpha(5, 20));
    Wallet().AddGold(5);
    // 3e9 is above the largest int, so gold stops at that limit and adding 5 more must not wrap
    // around.
    Wallet().Add(IDs::CURRENCY_GOLD, BigNumberAlpha(3e9f));
    Wallet().AddGold(5);
    EXPECT_FALSE(Wallet().Pay(IDs::CURRENCY_GOLD, BigNumberAlpha(3e9f)));
    EXPECT_FALSE(Wallet().CanPay(IDs::CURRENCY_GOLD, BigNumberAlpha(1, 30)));
    Relaunch();
    // 5 times ten to the 20th is 500 times ten to the 18th, written as 500BB.
    EXPECT_EQ(Wallet().cashDisplay(), "500BB");
    EXPECT_EQ(Wallet().Gold(), std::numeric_limits<int>::max());
}

TEST_F(WalletTest, AViewFollowsItsCurrencyWhileShownAndLeadsToTheShop) {
    CurrencyView& view = Scene().Spawn("Gold", [](Object& object) -> CurrencyView& {
        auto& added = object.Add<CurrencyView>();
        added.mTxtValue = &object.Add<Label>();
        added.mBtnShortcut = &object.Add<Button>();
        return added;
    });
    view.Init(IDs::CURRENCY_GOLD);
    Wallet().AddGold(3);
    view.SetActive(false);
    Wallet().AddGold(4);
    // The hidden view missed the second gain and still says 3; showing it again reads the current
    // 7.
    EXPECT_EQ(view.mTxtValue->text, "3");
    view.SetActive(true);
    EXPECT_EQ(view.mTxtValue->text, "7");

    view.mBtnShortcut->onClick.Raise();
    // During a world boss the button does nothing, so two clicks lead to the shop once.
    mInWorldBoss = true;
    view.mBtnShortcut->onClick.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("shop"));
}

TEST_F(WalletTest, AnEventCurrencyIsCappedAndExpires) {
    CurrencyData tickets(5, 2, 10, true);
    // The amount is cut to the cap of 10, so 11 cannot be paid and paying 4 leaves 6.
    tickets.Add(20, true);
    EXPECT_FALSE(tickets.Pay(11));
    EXPECT_TRUE(tickets.Pay(4));
    tickets.SetDate(std::nullopt, StudioTime() + std::chrono::seconds(60));
    EXPECT_EQ(tickets.GetValue(), 6);
    // The end date is reached exactly, and that already empties the currency.
    Pass(60);
    EXPECT_EQ(tickets.GetValue(), 0);
}

} // namespace
