/*
 * Checks the two ways the hub calls out: events raised to listeners, and handlers run in each
 * frame. Probes append their letters to one shared string, which Raise and Frame hand back and
 * empty, so an expected text is the exact order of calls. Two further checks cover stopped game
 * time and a second hub.
 */
#include "core/hub/LmGame.h"

#include "core/time/TimeCounter.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"

using namespace Lumafen;

namespace {

struct Ping : GameEvent {};
struct LoudPing : Ping {};

// Notes its letter whenever it is called, and then does what it was given.
struct Probe : Engine::Tracked, IUpdateHander {
    Probe(std::string& pCalls, char pLetter) : calls(pCalls), letter(pLetter) {}

    // Events and frames end in the same method, so both leave a letter and both can set off the
    // pending action.
    void OnPing(const Ping& /*event*/) { onManagedUpdated(0); }
    void onManagedUpdated(float /*seconds*/) override {
        calls += letter;
        // The action is cleared before it runs, so it happens once even if it leads back here.
        if (then)
            std::exchange(then, nullptr)();
    }

    std::string& calls;
    char letter;
    Engine::Action then;
};

class LmGameTest : public WorldTest {
protected:
    std::string Raise(const GameEvent& event) {
        LmGame::RaiseEvent(event);
        return std::exchange(mCalls, {});
    }
    std::string Frame() {
        Step();
        return std::exchange(mCalls, {});
    }

    std::string mCalls;
    Probe mA{mCalls, 'a'}, mB{mCalls, 'b'}, mC{mCalls, 'c'};
};

TEST_F(LmGameTest, AListenerHearsItsExactClassOnce) {
    LmGame::AddListener<Ping>(&mA, &Probe::OnPing);
    LmGame::AddListener<Ping>(&mB, &Probe::OnPing);
    LmGame::AddListener<Ping>(&mA, &Probe::OnPing);
    // mA already listens with this method, so the second class is not taken on until the first
    // registration is removed; LoudPing is therefore heard only at the end.
    LmGame::AddListener<LoudPing>(&mA, &Probe::OnPing);
    {
        Probe gone(mCalls, 'x');
        LmGame::AddListener<Ping>(&gone, &Probe::OnPing);
    }
    EXPECT_EQ(Raise(Ping{}), "ab");
    EXPECT_EQ(Raise(LoudPing{}), "");
    LmGame::RemoveListener<Ping>(&mA, &Probe::OnPing);
    LmGame::AddListener<LoudPing>(&mA, &Probe::OnPing);
    EXPECT_EQ(Raise(LoudPing{}), "a");
}

TEST_F(LmGameTest, ChangesDuringARaiseCountFromTheNext) {
    LmGame::AddListener<Ping>(&mA, &Probe::OnPing);
    LmGame::AddListener<Ping>(&mB, &Probe::OnPing);
    mA.then = [this] {
        LmGame::RemoveListener<Ping>(&mA, &Probe::OnPing);
        LmGame::RemoveListener<Ping>(&mB, &Probe::OnPing);
        LmGame::AddListener<Ping>(&mC, &Probe::OnPing);
    };
    EXPECT_EQ(Raise(Ping{}), "ab");
    EXPECT_EQ(Raise(Ping{}), "c");
}

TEST_F(LmGameTest, HandlersRunLatestFirstAndMayChangeTheList) {
    LmGame& hub = LmGame::Instance();
    for (Probe* probe : {&mA, &mB, &mA})
        hub.registerUpdateHandler(probe);
    EXPECT_EQ(Frame(), "aba");
    // The list is A, B, A, run from the back. Unregistering drops the earliest A before its turn,
    // leaving B, A; C joins from the next frame, which gives c, a, b.
    mB.then = [&] {
        hub.unregisterUpdateHandler(&mA);
        hub.registerUpdateHandler(&mC);
    };
    EXPECT_EQ(Frame(), "ab");
    EXPECT_EQ(Frame(), "cab");
}

TEST_F(LmGameTest, TheTimeCounterStandsStillWithTheGame) {
    TimeCounter counter;
    LmGame::Instance().registerUpdateHandler(&counter);
    Run(1);
    Engine::Time::SetScale(0);
    Run(1);
    EXPECT_NEAR(counter.elapsedTime, 1, 0.001);
}

TEST_F(LmGameTest, TheFirstHubWins) {
    const LmGame& first = Scene().AddChild("First").Add<LmGame>();
    const Engine::Handle<LmGame> second = &Scene().AddChild("Second").Add<LmGame>();
    Step();
    EXPECT_EQ(&LmGame::Instance(), &first);
    EXPECT_FALSE(second);
}

} // namespace
