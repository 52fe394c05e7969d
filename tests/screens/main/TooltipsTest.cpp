/*
 * Checks the tooltip layer, its toasts, option lists, trades and pointers, and the coin effects
 * that fly over the main screen. Timing matters in these tests: they run to just before and just
 * after a deadline, and two of them set the time scale to zero to show that the interface keeps
 * moving while the battle stands still.
 */
#include "engine/assets/Sprites.h"
#include "engine/scene/Time.h"
#include "screens/ScreensTest.h"
#include "screens/common/Toast.h"
#include "screens/main/effects/UIEffectItem.h"
#include "screens/main/effects/UIFXManager.h"
#include "screens/main/effects/UIFXParticle.h"
#include "screens/main/tooltips/MessageWithPointer.h"

using namespace Engine;
using namespace Pellbolt::UI;

namespace {

class TooltipsTest : public ScreensTest {
protected:
    static Object& Target() { return Hub().Owner().AddChild("Target").Place({0.5f, 0.5f}, {}, {100, 60}); }
    // The layer is no longer shown once a toast has gone, so it is activated again and brought to
    // the front on every call.
    static UITooltips& Layer() {
        Hub().UITooltips()->SetActive(true);
        Hub().UITooltips()->Owner().MoveToFront();
        return *Hub().UITooltips();
    }

    static constexpr Vec3 ASIDE{3, -3, 0};
};

TEST_F(TooltipsTest, AToastLastsASecondFromTheLatestOrUntilAPressBesideIt) {
    Time::SetScale(0);
    ShowToast(Hub(), "first");
    Run(0.5);
    ShowToast(Hub(), "second");
    // This is 1.4 seconds after the first toast but 0.9 after the second, so the text survives
    // only if the second restarted the second-long wait.
    Run(0.9);
    EXPECT_TRUE(Says("second"));
    Run(0.2);
    EXPECT_FALSE(Shown("UITooltips"));

    ShowToast(Hub(), "third");
    Tap(ASIDE);
    EXPECT_FALSE(Says("third"));
}

TEST_F(TooltipsTest, OptionsAndTradesAnswerOnceAndClose) {
    // Collects the answers in order; a callback that ran twice would give "pick pick trade".
    std::string answers;
    // With the grid locked, the tap aside below must leave the options open.
    Layer().LockOptionsGrid(true);
    Layer().ShowOptions(Target(),
                        {{.value = 5, .content = "Five"}, {.value = -1, .onSelect = [&] { answers += "pick "; }}}, 400);
    Run(0.5);
    Tap(ASIDE);
    EXPECT_TRUE(Says("x5"));
    EXPECT_FALSE(Says("x-1") || Shown("mBtnCancelOption"));
    Click("btnSelect");
    EXPECT_FALSE(Says("Five"));

    Layer().ShowTradeOption(Target(), {.cost = 42, .currencyId = 2, .onTrade = [&] { answers += "trade"; }});
    Run(0.5);
    Click("mBtnTrade");
    EXPECT_FALSE(Shown("mBtnTrade"));
    EXPECT_EQ(answers, "pick trade");
}

TEST_F(TooltipsTest, APointerKeepsItsDistanceFromATargetThatSettles) {
    auto& board = Hub().Owner().Spawn("Board", &MessageWithPointer::Build);
    Object& target = Target();
    board.PointToTarget(&target, Alignment::Left, 10);
    EXPECT_NEAR(board.RectPointer().Offset().x, -100, 0.01);
    EXPECT_EQ(board.RectPointer().Rotation(), 90);

    board.MessageToTarget(&target, "Here", Alignment::Top, {200, 100});
    target.SetOffset(WithY(target.Offset(), 50));
    Step(2);
    // The target's new offset of 50, half its height of 60 and half the message's height of 100
    // give 50 + 30 + 50 = 130.
    EXPECT_NEAR(board.RectMessage().Offset().y, 130, 0.01);
}

TEST_F(TooltipsTest, BurstsAreReusedEvenWhileTheBattleIsPaused) {
    UIFXManager& effects = *UIFXManager::instance();
    const auto payTwice = [&] {
        effects.PlayPayByGoldFX(Target());
        effects.PlayPayByGoldFX(Target());
        Step(2);
        EXPECT_EQ(effects.Owner().FindAll<UIFXParticle>().size(), 2);
        // Lets both bursts finish, so that the next round can take them again instead of adding
        // children.
        Run(1.5);
        return effects.Owner().ChildCount();
    };
    Time::SetScale(0);
    const int made = payTwice();
    EXPECT_EQ(payTwice(), made);
}

TEST_F(TooltipsTest, AFlyingItemArrivesBeforeItIsHandedBack) {
    auto& item = Hub().Owner().Spawn("Item", &UIEffectItem::Build);
    bool released = false;
    item.Init(Sprites::Get("i_coin_1"), 7, Target(), nullptr, 2, [&released](UIEffectItem&) { released = true; });
    // At 1.9 of its 2 seconds the item is already in place, yet the release callback has to wait
    // for the end.
    Run(1.9);
    EXPECT_NEAR(item.Position().y, 1, 0.01);
    EXPECT_FALSE(released);
    Run(0.2);
    EXPECT_TRUE(released);
}

} // namespace
