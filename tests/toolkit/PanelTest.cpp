/*
 * Drives a stack of panels through pushes, pops, locks and closes, and checks what stays open. The
 * fixture spawns three hidden panels under one hub, which notes shows and hides as + or - with the
 * panel's name. A test usually opens some panels, clears those notes, acts, steps some frames and
 * then compares the stack and the notes with what it expects. Parts of a transition come a frame
 * after the call, so the number of steps before a check matters.
 */
#include "WidgetTest.h"
#include "engine/scene/Time.h"
#include "toolkit/panels/PanelController.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;
using namespace Utilities;
using testing::ElementsAre;

namespace {

struct Hub : PanelStack {
    void OnAnyChildShow(PanelController& panel) override { heard.push_back("+" + panel.Owner().name); }
    void OnAnyChildHide(PanelController& panel) override { heard.push_back("-" + panel.Owner().name); }

    std::vector<std::string> heard;
};

struct Panel : PanelController {
    static Panel& Build(Object& object) {
        // The object is switched off before the panel is added, so a panel built this way starts
        // hidden.
        object.SetActive(false);
        return object.Add<Panel>();
    }
    void Init() override { ++inits; }

    int inits = 0;
};

class PanelTest : public WidgetTest {
protected:
    void OnWorldStarted() override {
        WidgetTest::OnWorldStarted();
        mHub = &mCanvas->Add<Hub>();
        mA = &mCanvas->Spawn("A", &Panel::Build);
        mB = &mCanvas->Spawn("B", &Panel::Build);
        mC = &mCanvas->Spawn("C", &Panel::Build);
    }

    void Open(std::initializer_list<Panel*> panels) {
        for (Panel* panel : panels)
            mHub->PushPanelToTop(panel);
        // Two frames let the opening transitions end. The notes are cleared last, so that a test
        // hears only what it causes itself.
        Step(2);
        mHub->heard.clear();
    }

    // The stack from the bottom, with hidden panels in lower case.
    std::string Stack() const {
        std::string names;
        // Adding 'a' - 'A' turns a capital into its small letter, so a hidden "A" reads as 'a'.
        // This needs names that start with a capital and differ in that first letter.
        for (const PanelController* panel : mHub->Panels())
            names += static_cast<char>(panel->Owner().name[0] + (panel->IsActive() ? 0 : 'a' - 'A'));
        return names;
    }

    Hub* mHub = nullptr;
    Panel* mA = nullptr;
    Panel* mB = nullptr;
    Panel* mC = nullptr;
};

TEST_F(PanelTest, ShowAndHideEndAFrameLaterEvenWithTimeStopped) {
    Time::SetScale(0);
    std::string calls;
    mA->onWillShow.Add([&] { calls += "will "; });
    mA->onDidShow.Add([&] { calls += "did "; });
    mA->Show([&] { calls += "own "; });
    // A show is already under way here, so this callback is dropped and "never " turns up in no
    // expected text.
    mA->Show([&] { calls += "never "; });
    EXPECT_TRUE(mA->IsActive() && mA->IsShowing() && mA->IsTransiting());
    EXPECT_EQ(calls, "will ");
    Step();
    EXPECT_EQ(calls, "will own did ");
    EXPECT_FALSE(mA->IsTransiting());

    mA->Hide([&] { calls = "hidden"; });
    // The panel goes inactive at once; only the callback waits for the next frame.
    EXPECT_FALSE(mA->IsActive());
    EXPECT_NE(calls, "hidden");
    Step();
    EXPECT_EQ(calls, "hidden");
}

TEST_F(PanelTest, PushHidesTheTopAndPopBringsItBack) {
    Open({mA});
    // A is hidden at once but stays on the stack, while B joins a frame later: first "a", then
    // "aB".
    mHub->PushPanel(mB, true, true, false);
    EXPECT_EQ(Stack(), "a");
    Step();
    EXPECT_EQ(Stack(), "aB");
    EXPECT_EQ(mA->Index(), 1);
    EXPECT_EQ(mB->PanelOrder(), 2);

    // With these flags the push replaces the top: B leaves and C takes its place within the call,
    // and A stays covered below.
    mHub->PushPanel(mC, false, true, true);
    EXPECT_EQ(Stack(), "aC");
    Step();
    mHub->PopPanel(false);
    EXPECT_EQ(Stack(), "a");
    Step();
    EXPECT_EQ(Stack(), "A");
    // The panel that comes is noted before the one that goes, in each of the three switches.
    EXPECT_THAT(mHub->heard, ElementsAre("+B", "-A", "+C", "-B", "+A", "-C"));
}

TEST_F(PanelTest, ALockedPanelSurvivesEveryPop) {
    Open({mA, mB});
    mB->Lock(true);
    EXPECT_FALSE(mB->Back());
    mHub->PushPanel(mC, false);
    EXPECT_EQ(Stack(), "ABC");

    mHub->heard.clear();
    // Takes out C and A but steps over the locked B. The hub is told of A alone, although C goes
    // too.
    mHub->PopAllPanel();
    EXPECT_EQ(Stack(), "B");
    EXPECT_THAT(mHub->heard, ElementsAre("-A"));

    Open({mA, mC});
    mC->Lock(true);
    // The panel named goes as well: of B, A, C with both B and C locked, only A can leave.
    mHub->PopTillNoPanel(mA);
    EXPECT_EQ(Stack(), "BC");
    EXPECT_THAT(mHub->heard, ElementsAre("-A"));
    mC->Lock(false);
    mHub->PopTillOneLeft();
    EXPECT_EQ(Stack(), "B");
}

TEST_F(PanelTest, BackClosesTheInnermostPanelAndTheRootHearsOfIt) {
    Open({mA});
    mA->PushPanel(mB, false);
    EXPECT_EQ(&mA->GetHighestPanel(), mB);
    mB->Lock(true);
    // A itself may be popped, yet Back on A reaches for the innermost open panel, and B is locked.
    EXPECT_TRUE(mA->CanPop());
    EXPECT_FALSE(mA->Back());
    mB->Lock(false);
    EXPECT_TRUE(mA->Back());
    Step();
    EXPECT_EQ(Stack(), "A");
    EXPECT_THAT(mHub->heard, ElementsAre("+B", "-B"));
}

TEST_F(PanelTest, CloseTakesThePanelWithWhatItHoldsOpen) {
    Open({mA});
    mA->PushPanel(mB, false);
    Step();
    mB->Lock(true);
    EXPECT_FALSE(mA->Close());
    mB->Lock(false);
    EXPECT_TRUE(mA->Close());
    // Held panels hide one a frame before their holder does, so a single step would not be enough.
    Step(3);
    EXPECT_EQ(Stack(), "");
    EXPECT_FALSE(mB->IsActive() || mA->TopPanel());
    EXPECT_THAT(mHub->heard, ElementsAre("+B", "-A"));
}

TEST_F(PanelTest, BackOnAClosedOrCoveredPanelLeavesTheOthersAlone) {
    Open({mA, mB});
    // Close is reached only if Back returned false, so this line checks both calls.
    EXPECT_FALSE(mA->Back() || mA->Close());
    EXPECT_EQ(Stack(), "AB");
    EXPECT_TRUE(mB->Close());
    // B has left the stack by now; a second Back on it must not pop A instead.
    EXPECT_FALSE(mB->Back());
    EXPECT_EQ(Stack(), "A");
}

TEST_F(PanelTest, APanelReopenedAtOnceCanBeClosedAgain) {
    Open({mA});
    mA->Back();
    mHub->PushPanelToTop(mA);
    Step(2);
    EXPECT_TRUE(mA->IsShowing());
    // The push overtakes the hide still under way, so the show is noted first although Back was
    // called first.
    EXPECT_THAT(mHub->heard, ElementsAre("+A", "-A"));
    mA->Back();
    EXPECT_FALSE(mA->IsActive());
}

TEST_F(PanelTest, ChildrenHideOneAFrameAndAShowCanOvertakeThat) {
    for (const bool reopen : {false, true}) {
        Open({mA});
        mA->PushPanelToTop(mB);
        mA->PushPanelToTop(mC);
        // C hides at once, B and A in the frames after it. Pushing A again before those frames
        // calls off its hiding.
        mHub->PopPanel(true);
        EXPECT_TRUE(mA->IsActive() && mB->IsActive() && !mC->IsActive());
        if (reopen)
            mHub->PushPanelToTop(mA);
        Step(3);
        EXPECT_EQ(mA->IsActive(), reopen);
        EXPECT_EQ(mA->IsShowing(), reopen);
    }
}

TEST_F(PanelTest, PushingADeeperPanelMovesItToTheFront) {
    Open({mA, mB, mC});
    // C is on top already, so this push changes nothing and is not noted; only A's move is heard.
    mHub->PushPanelToTop(mC);
    mHub->PushPanelToTop(mA);
    EXPECT_EQ(Stack(), "BCA");
    EXPECT_GT(mA->Owner().SiblingIndex(), mC->Owner().SiblingIndex());
    EXPECT_THAT(mHub->heard, ElementsAre("+A"));
}

TEST_F(PanelTest, ATimedLockHidesTheBackButtonAndOutlastsDeactivation) {
    mA->btnBack = &AddWidget<JustButton>();
    Open({mA});
    Time::SetScale(0);
    // The lock counts real seconds, as the scale is 0, and goes on while the panel is inactive. It
    // still holds after 1.9 s; after 2.1 s the button is back, and a click on it closes the panel.
    mA->LockForSeconds(2);
    mA->SetActive(false);
    Run(1.9);
    EXPECT_TRUE(mA->IsLock() && !mA->btnBack->IsActive());
    Run(0.2);
    Click();
    EXPECT_EQ(Stack(), "");
}

TEST_F(PanelTest, TemplatesAreCopiedOnceAndOneTimePanelsEveryTime) {
    Panel* reused = &World().Templates().Spawn("R", &Panel::Build);
    const Panel& first = mHub->PushPanelToTop<Panel>(reused);
    EXPECT_EQ(&mHub->CreatePanel(reused), &first);
    EXPECT_EQ(first.inits, 1);

    Panel* once = &World().Templates().Spawn("O", &Panel::Build);
    once->useOnce = true;
    mHub->PushPanelToTop<Panel>(once);
    // A one-time template gives a new copy on each push, so the first copy lies hidden as 'o'
    // under the second. The cache points to the latest copy and forgets it soon after that copy
    // closes.
    Panel& second = mHub->PushPanel<Panel>(once, true);
    EXPECT_EQ(Stack(), "RoO");
    EXPECT_EQ(mHub->GetCachedPanel(once), &second);
    second.Back();
    Run(0.2);
    EXPECT_EQ(mHub->GetCachedPanel(once), nullptr);
}

} // namespace
