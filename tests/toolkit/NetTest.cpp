/*
 * Runs the toolkit's web requests against a local HTTP server, and its mail helper against a
 * desktop that records the links it is asked to open. Replies arrive outside the simulated time,
 * so the helpers wait with AwaitOutside, whose frames have no duration and leave timeouts and the
 * server time untouched. Post and CheckServerTime turn the callbacks into plain return values.
 */
#include "core/settings/Hosts.h"
#include "support/HttpServer.h"
#include "support/WorldTest.h"
#include "toolkit/net/EmailHelper.h"
#include "toolkit/net/WebRequest.h"
#include "toolkit/text/TimeHelper.h"

using namespace Engine;
using namespace Utilities;
using namespace std::chrono_literals;
using BreakPoint = WebRequest::BreakPoint;

namespace {

// Enciphers by putting an "x" in front.
struct PrefixCipher : Lumafen::IEncryption {
    std::string encryptValue(std::string_view text) const override { return "x" + std::string(text); }
    // Text without the x cannot be deciphered, which lets a test provoke that failure.
    std::optional<std::string> decryptValue(std::string_view text) const override {
        return text.starts_with('x') ? std::optional(std::string(text.substr(1))) : std::nullopt;
    }
};

class NetTest : public WorldTest {
protected:
    WebRequest::RequestResult Post(const std::string& url) {
        std::optional<WebRequest::RequestResult> result;
        std::vector<WebRequest::KeyValue> fields{{"name", "a&b"}};
        // The request object is gone at the end of this statement, before the reply is in, so the
        // pending call must not depend on it.
        WebRequest(std::make_shared<PrefixCipher>())
            .Post(
                url, fields, [&](const auto& answer) { result = answer; }, true, true);
        AwaitOutside([&] { return result.has_value(); });
        // Throws if no answer came in time, which fails the test.
        return result.value();
    }

    bool CheckServerTime() {
        std::optional<bool> result;
        TimeHelper::CheckServerTime([&](bool success) { result = success; });
        // Asked while the first check is still under way, this one must be dropped without calling
        // back.
        TimeHelper::CheckServerTime([](bool) { ADD_FAILURE() << "a second request was made"; });
        AwaitOutside([&] { return result.has_value(); });
        return result.value();
    }
};

TEST_F(NetTest, AReplyIsSortedByTheStageAtWhichItFails) {
    // Each body gets one stage further or fails there: "{}" lacks the x, and "x{" deciphers to
    // "{", which is not complete JSON. In the second case the request itself works and the reply
    // reports the error, with the outer message "1" and the inner "2" joined to "12".
    const struct {
        int status;
        std::string body;
        bool error;
        BreakPoint breakPoint;
        std::string message;
    } cases[] = {
        {200, " <meta charset=\"utf-8\">x{\"result\":\"ok\"}\n", false, BreakPoint::None, ""},
        {200, R"(x{"data":{"message":"2"},"result":"error","message":"1"})", true, BreakPoint::None, "12"},
        {404, "gone", true, BreakPoint::NetworkError, "ERROR: 404\n"},
        {200, "Fatal error: line 3", true, BreakPoint::FaltalError, "Fatal error: line 3"},
        {200, "{}", true, BreakPoint::DecriptionError, "The reply cannot"},
        {200, "x{", true, BreakPoint::JsonParseError, "[json"},
    };
    HttpServer server;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        server.Answer(each.body, each.status);
        const auto result = Post(server.Url("/save"));
        EXPECT_EQ(result.error, each.error);
        EXPECT_EQ(result.breakPoint, each.breakPoint);
        // Compares beginnings only, so the empty message of the first case accepts anything.
        EXPECT_THAT(result.errorMessage, testing::StartsWith(each.message));
    }
    EXPECT_EQ(server.Requests().front().target, "/save/1/1");
    // Name and value both carry the cipher's x, and the & in the value is escaped so that it does
    // not end the field.
    EXPECT_EQ(server.Requests().front().body, "xname=xa%26b");
}

TEST_F(NetTest, ASilentServerEndsInANetworkError) {
    HttpServer server;
    server.NeverAnswer();
    std::optional<BreakPoint> stage;
    WebRequest(nullptr).Post(
        server.Url(), [&](const auto& result) { stage = result.breakPoint; }, false);
    // Waits until the request has arrived without spending simulated time. The limit then lies
    // between 29 and 31 simulated seconds.
    ASSERT_TRUE(AwaitOutside([&] { return !server.Requests().empty(); }));
    Run(29);
    EXPECT_FALSE(stage);
    Run(2);
    EXPECT_EQ(stage, BreakPoint::NetworkError);
}

TEST_F(NetTest, ServerTimeRunsOnFromTheLastReadableReply) {
    HttpServer server;
    EXPECT_FALSE(CheckServerTime());
    EXPECT_FALSE(TimeHelper::GetServerTime());

    Lumafen::Hosts::Instance().timeServer = server.Url();
    server.Answer("01/01/1970 00:01:00");
    EXPECT_TRUE(CheckServerTime());
    Step(4, 0.25f);
    server.Answer("soon");
    EXPECT_FALSE(CheckServerTime());
    // The reply stood for 60 seconds and four frames of 0.25 add one. The unreadable "soon"
    // changes nothing.
    EXPECT_EQ(TimeHelper::GetServerTime(), DateTime(61s));
}

TEST_F(NetTest, MailLinksAreEscapedAndNothingIsSentWithoutAServer) {
    EmailHelper::SendEmailByDefaultApp("a b", "c&d", "to@x");
    EmailHelper::SendEmailByDefaultApp(EmailHelper::CreateEmailReportSubject(), "", "to@x", {"a@x", "b@x"});
    // The subject's time can be written out here because the clock is simulated. An empty body
    // keeps its field, and copies are joined by semicolons.
    EXPECT_THAT(mDesktop->OpenedUrls(),
                testing::ElementsAre("mailto:to@x?subject=a%20b&body=c%26d",
                                     "mailto:to@x?subject=VARNHOLD_CRASH_06_01_2024_12_00_00.000&body=&cc=a@x;b@x"));
    EmailHelper::SendEmailBySMTP("s", "b", "to@x", {}, "me@x", "secret");
    EXPECT_TRUE(Logged("no mail server"));
}

} // namespace
