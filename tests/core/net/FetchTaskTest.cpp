/*
 * Sends requests from a fetch task to a test server, then checks what the server received and what
 * the task's listener was given. The listener fills mReplies; Fetch empties it, sends, and waits
 * for the first reply, where no value means failure.
 */
#include "core/net/FetchTask.h"

#include "core/save/GameEncryption.h"
#include "engine/scene/Time.h"
#include "support/HttpServer.h"
#include "support/WorldTest.h"

using namespace Lumafen;
using testing::FieldsAre;

namespace {

class FetchTaskTest : public WorldTest {
protected:
    FetchTaskTest() { mTask->setAddress(mServer.Url("/api")); }

    std::optional<std::string> Fetch(const std::vector<std::string>& fields = {}) {
        mReplies.clear();
        EXPECT_TRUE(mTask->sendData(fields));
        EXPECT_TRUE(AwaitOutside([this] { return !mReplies.empty(); }));
        return mReplies.at(0);
    }

    HttpServer mServer;
    std::vector<std::optional<std::string>> mReplies;
    // Declared last and so destroyed first, since its listener writes to mReplies.
    std::unique_ptr<FetchTask> mTask = FetchTask::create([this](const auto& reply) { mReplies.push_back(reply); });
};

TEST_F(FetchTaskTest, GetsWithAnEncodedQuery) {
    mServer.Answer("hello");
    // A single field is sent under the name data; more are taken as name and value in turn.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "/api"}, {{"a&b=c +"}, "/api?data=a%26b%3Dc%20%2B"}, {{"a", "1", "b", "2#"}, "/api?a=1&b=2%23"}};
    for (const auto& [fields, target] : cases) {
        EXPECT_EQ(Fetch(fields), "hello");
        EXPECT_THAT(mServer.Requests().back(), FieldsAre("GET", target, ""));
    }
    EXPECT_EQ(mTask->getState(), FetchTask::SUCCESSED);
}

TEST_F(FetchTaskTest, PostsAndReadsThroughTheCipher) {
    const auto cipher = GameEncryption::create({1});
    mTask->setUsePostMethod(true).setEncryptionMethod(cipher);
    mServer.Answer(cipher->encryptValue("welcome"));
    EXPECT_EQ(Fetch({"g"}), "welcome");
    // The field is ciphered first: g ^ 1 is f, in base64 Zg==, whose equals signs are then
    // percent-encoded.
    EXPECT_THAT(mServer.Requests().back(), FieldsAre("POST", "/api", "data=Zg%3D%3D"));
    mServer.Answer("<html>");
    EXPECT_EQ(Fetch(), std::nullopt);
}

TEST_F(FetchTaskTest, AnErrorStatusGivesNothingAndNoAddressSendsNothing) {
    mServer.Answer("oops", 500);
    EXPECT_EQ(Fetch(), std::nullopt);
    EXPECT_EQ(mTask->getState(), FetchTask::NETWORK_ERROR);
    EXPECT_FALSE(mTask->setAddress("").sendData());
}

TEST_F(FetchTaskTest, GivesUpAfterFifteenSecondsOfGameTime) {
    mServer.NeverAnswer();
    mTask->sendData();
    ASSERT_TRUE(AwaitOutside([this] { return !mServer.Requests().empty(); }));
    Run(14.9);
    Engine::Time::SetScale(0);
    Run(5);
    // A second request is refused while the first is open, even with game time stopped.
    EXPECT_FALSE(mTask->sendData());
    Engine::Time::SetScale(1);
    Run(0.2);
    EXPECT_THAT(mReplies, testing::ElementsAre(std::nullopt));
}

TEST_F(FetchTaskTest, TheListenerMaySendAgainAndThenDropTheTask) {
    int replies = 0;
    mTask = FetchTask::create([&](const auto&) {
        // Sending from inside the listener succeeds, so the task must be free again before it
        // reports.
        EXPECT_TRUE(mTask->sendData());
        if (++replies == 2)
            mTask.reset();
    });
    mTask->setAddress(mServer.Url()).sendData();
    EXPECT_TRUE(AwaitOutside([this] { return !mTask; }));
    // A third request was open when the task was destroyed in its own callback. Running past the
    // 15-second limit shows that neither an answer nor the timeout reaches the listener.
    Run(16);
    EXPECT_EQ(replies, 2);
}

} // namespace
