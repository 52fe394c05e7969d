/*
 * Follows analytics events to two back ends, mCloud and mSocial, and through the FailedEvents
 * setting, which keeps undelivered ones as JSON until a later start replays them. Tests that need
 * a certain queue write it in the callback of Restart, before the new start reads it, and then run
 * frames so that the replay can happen. The last test drives LmFirebaseManager directly, before
 * and after its Init.
 */
#include "services/Config.h"
#include "services/ServicesTest.h"
#include "services/cloud/LmFirebaseManager.h"

using namespace Engine;
using namespace Pellbolt;
using namespace testing;
using Utilities::Services::LmFirebase::LmFirebaseManager;

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    void StartWithStored(const std::string& text) {
        Restart([&] { mSettings->SetString("FailedEvents", text); });
        Settle();
    }
};

// True if Config::LogEvent compiles with these argument types. The requires expression has to
// depend on template parameters, since otherwise a missing overload would be an error instead of
// false.
template <class... Args>
constexpr bool CAN_LOG = requires(Args... args) {
    Config::LogEvent(args...);
};

// A pointer converts to bool implicitly, so a name and a lone second text could slip into the form
// that takes a bool. This makes sure that such a call does not compile.
static_assert(CAN_LOG<const char*, bool> && !CAN_LOG<const char*, const char*>);

const SentEvent LOGIN{"login", {}};

} // namespace

TEST_F(AnalyticsTest, EveryFormReachesBothBackEndsWithItsParameters) {
    Settle();
    // Drops what the start itself sent, such as the login, so that the list can be compared whole.
    mCloud->events.clear();
    std::vector<std::string> heard;
    StandIns::OnAnalyticsEvent().Add([&](const std::string& name) { heard.push_back(name); });

    EXPECT_FALSE(Config::LogEvent("plain"));
    Config::LogEvent("text", "a", "one two");
    // Needs more than 32 bits, so a value narrowed to int on the way would show.
    Config::LogEvent("long", "a", std::int64_t{1} << 40);
    Config::LogEvent("int", "a", 7);
    Config::LogEvent("float", "a", 0.5f);
    Config::LogEvent("ints", Config::Texts{"a", "b"}, std::vector{1, 2});
    Config::LogEvent("texts", Config::Texts{"a", "b"}, Config::Texts{"x", "y"});
    // An int arrives as 64 bits and a float as a double; 0.5 is exact in both, so plain equality
    // holds. Lists are paired by position: "a" with 1, "b" with 2.
    const std::vector<SentEvent> expected{{"plain", {}},
                                          {"text", {{"a", "one two"}}},
                                          {"long", {{"a", std::int64_t{1} << 40}}},
                                          {"int", {{"a", std::int64_t{7}}}},
                                          {"float", {{"a", 0.5}}},
                                          {"ints", {{"a", std::int64_t{1}}, {"b", std::int64_t{2}}}},
                                          {"texts", {{"a", "x"}, {"b", "y"}}}};
    EXPECT_EQ(mCloud->events, expected);
    EXPECT_EQ(mSocial->events, expected);
    EXPECT_THAT(heard, SizeIs(expected.size()));

    EXPECT_TRUE(LmFirebaseManager::LogEvent("two words", "a b", "c d", false));
    // Spaces become underscores in the names of the event and the parameter, but stay in the
    // value.
    EXPECT_EQ(mCloud->events.back(), (SentEvent{"two_words", {{"a_b", "c d"}}}));
    EXPECT_TRUE(Logged("LogEvent_two_words_a_b_c d"));
}

TEST_F(AnalyticsTest, UndeliveredEventsSurviveFailedStartsAndAreReplayedOnceLatestFirst) {
    // Set before the first frames, so that this start already fails to reach the cloud.
    mCloud->available = false;
    Settle();
    Config::LogEvent("A", "n", 7);
    Relaunch();

    mCloud->available = false;
    Settle();
    Config::LogEvent("B", "s", "x");
    // Restart comes without a quit, so B survives only if a pause stores it. The second pause must
    // not store it twice.
    Away(1);
    Away(1);
    Restart();

    // Logged before the start has settled, so it gives false, yet C still arrives, ahead of the
    // older B and A.
    EXPECT_FALSE(LmFirebaseManager::LogEvent("C", false));
    Settle();
    // A went in with the int 7 and comes back as 7.0, since numbers pass through the stored queue
    // as doubles.
    EXPECT_THAT(mCloud->events,
                ElementsAre(LOGIN, SentEvent{"C", {}}, SentEvent{"B", {{"s", "x"}}}, SentEvent{"A", {{"n", 7.0}}}));

    Restart();
    // Read before any frame of this start, so the emptied queue must have been stored during the
    // run before.
    EXPECT_EQ(mSettings->GetString("FailedEvents"), "[]");
    Settle();
    EXPECT_THAT(mCloud->events, ElementsAre(LOGIN));
}

TEST_F(AnalyticsTest, ADamagedQueueGivesWhatItCan) {
    // Two names but one value: "a" is sent with "x", and "b", which has no partner, is dropped.
    StartWithStored(R"([{"name": "A", "paramNames": ["a", "b"], "paramValuesStr": ["x"], "paramValuesNum": []}])");
    EXPECT_THAT(mCloud->events, ElementsAre(LOGIN, SentEvent{"A", {{"a", "x"}}}));
    EXPECT_THAT(mErrors, IsEmpty());

    // Text that cannot be parsed costs the queue and logs one error, but the login still goes out.
    StartWithStored("[{");
    EXPECT_THAT(mCloud->events, ElementsAre(LOGIN));
    EXPECT_THAT(mErrors, ElementsAre(HasSubstr("AnalyticEvent")));
}

// Each flush moves the current copy over the previous one, so only a queue that changed may cause one.
TEST_F(AnalyticsTest, AStartStoresTheQueueOnlyWhenItChanged) {
    struct Case {
        // Without a value, the key itself is missing from the settings.
        std::optional<std::string> stored;
        bool writes;
    };
    Relaunch();
    for (const auto& [stored, writes] :
         {Case{std::nullopt, false}, Case{"", false}, Case{"[]", false}, Case{R"([{"name": "A"}])", true}}) {
        Restart([&] {
            if (!stored) {
                mSettings->Forget("FailedEvents");
                return;
            }
            mSettings->SetString("FailedEvents", *stored);
            // Flushed here, so that this write comes before the count is taken. A failed assertion
            // leaves only the lambda, not the test.
            ASSERT_TRUE(mSettings->Flush());
            mSettings->Reopen();
        });
        const int before = mSettings->WriteCount();
        Run(5);
        // The bool counts as 1 or 0, so a changed queue must cause exactly one write.
        EXPECT_EQ(mSettings->WriteCount() - before, writes) << stored.value_or("no key");
        EXPECT_EQ(mCloud->events.size(), writes ? 2 : 1) << stored.value_or("no key");
    }
    EXPECT_EQ(mSettings->GetString("FailedEvents"), "[]");
}

using CloudManagerTest = WorldTest;

TEST_F(CloudManagerTest, AnswersBeforeAndAfterItsStart) {
    std::vector<std::string> answers;
    // Makes a callback that takes results of any number and type and notes them after its label:
    // one false gives "connected false", none gives just "failed".
    const auto note = [&](const char* what) {
        return [&answers, what](auto... result) { answers.push_back((what + ... + fmt::format(" {}", result))); };
    };
    const auto ask = [&] {
        LmFirebaseManager::CheckConnection(note("connected"));
        LmFirebaseManager::DownloadFile({"folder", "file"}, note("found"), note("not found"), note("failed"));
    };
    LmFirebaseManager::Instance();
    // The two trailing spaces mark the text: if the queue were written out again, they would be
    // lost. A pause before Init must leave it alone.
    mSettings->SetString("FailedEvents", "[]  ");
    ask();
    World().NotifyPause(true);
    World().NotifyPause(false);
    EXPECT_EQ(mSettings->GetString("FailedEvents"), "[]  ");

    LmFirebaseManager::Init(note("started"));
    LmFirebaseManager::Init(note("started again"));
    Step();
    ask();
    LmFirebaseManager::SigninAnonymously(note("signin"));
    Step(2);
    // By now neither the second Init nor the second connection check has added an answer.
    EXPECT_THAT(answers, ElementsAre("connected false", "failed", "started true", "found ", "signin true"));

    EXPECT_TRUE(LmFirebaseManager::LogEvent("event", true));
    LmFirebaseManager::SetUser("id", "name");
    EXPECT_FALSE(LmFirebaseManager::LogEvent("event", true));
}
