/*
 * Checks how text is made and read: countdowns, dates, large numbers, letter case and JSON.
 * Several tests are tables that pair a call with the text it must give. Another sweeps through an
 * hour of times and compares neighbours. The test of letter case without locales changes what its
 * process sees of the file system, so it does its work in a child process and is skipped where
 * that is not permitted.
 */
#include "support/WorldTest.h"
#include "toolkit/json/JsonHelper.h"
#include "toolkit/json/SerializableDictionary.h"
#include "toolkit/text/NumberExtension.h"
#include "toolkit/text/StringExtension.h"
#include "toolkit/text/StringHelper.h"
#include "toolkit/text/TimeHelper.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

using namespace Utilities;
using namespace std::chrono_literals;

namespace {

// Makes this process see a system on which no locale is installed. False where it may not change what it sees.
bool HideInstalledLocales() {
    const std::filesystem::path locales = "/usr/lib/locale";
    if (!std::filesystem::is_directory(locales))
        return false;
    // In a mount namespace of its own, the process can mount without others seeing it. Where that
    // right is lacking, a new user namespace may grant it.
    const bool alone = unshare(CLONE_NEWNS) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
    // Mounts are made private first, since a shared one would pass the change on to the rest of
    // the system. Then an empty file system covers the directory.
    return alone && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("none", locales.c_str(), "tmpfs", 0, nullptr) == 0;
}

bool CanHideInstalledLocales() {
    // Tried in a child, because the change would last for the rest of this process. The child also
    // has a single thread, which a new user namespace requires.
    const pid_t child = fork();
    if (child == 0)
        _exit(HideInstalledLocales() ? 0 : 1);
    // A failed fork gives -1 and counts as no, as does a child that ends by a signal.
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

struct Perk {
    // One list of fields serves both reading and writing.
    void Fields(Engine::JsonFields& field) { field("id", id); }
    int id = 0;
};

using TextTest = WorldTest;

TEST_F(TextTest, Countdowns) {
    using namespace TimeHelper;
    // The flag asks for the padded form; without it, 0 gives no text in these two formats. A
    // format without hours drops them: 3725 s is 1:02:05 but shows as "2:05", and 25 hours show as
    // "1:00:00" where days are missing. Fractions are cut, so 0.4 gives "0", except just below the
    // next second: 59.9996 gives "1:00".
    ExpectTexts({
        {FormatMMss(75, false), "1:15"},
        {FormatMMss(75, true), "01:15"},
        {FormatMMss(5, true), "05"},
        {FormatMMss(3725, false), "2:05"},
        {FormatMMss(0.4, false), "0"},
        {FormatMMss(59.9996, false), "1:00"},
        {FormatMMss(0, false), ""},
        {FormatMMss(0, true), "00:00"},
        {FormatHHMMss(3725, false), "1:02:05"},
        {FormatHHMMss(125, false), "2:05"},
        {FormatHHMMss(125, true), "00:02:05"},
        {FormatHHMMss(25 * 3600, false), "1:00:00"},
        {FormatHHMMss(-3, true), "00:00:00"},
        {FormatHHMMss(std::nan(""), false), ""},
        {FormatHHMMssMs(65.25f, false), "01:05:250"},
        {FormatHHMMssMs(0, true), "00:00:00:000"},
        {FormatDayHHMMss(90061, false), "1 day 01:01:01"},
        {FormatDayHHMMss(180000, false), "2 days 02:00:00"},
        {FormatDayHHMMss(5, false), "00:05"},
        {FormatHMs(125, true), "0h2m5s"},
        {FormatHMs(5, false), "5s"},
        {FormatHMsFull(3725, false), "1 Hour 2 Minutes 5 Seconds"},
        {FormatHMsFull(120, false), "2 Minutes "},
    });
}

// A label that is written only when the shown seconds change must never miss a change of its text.
TEST_F(TextTest, ACountdownsTextChangesExactlyWhenItsShownSecondsDo) {
    using namespace TimeHelper;
    std::vector<float> times{-1, 0};
    // The offsets crowd around the whole second, where rounding decides which second is shown. The
    // run goes past 3600 so that the step to a full hour is covered too.
    for (int second = 0; second < 3700; ++second)
        for (const double offset : {-0.0006, -0.0005, -0.0004, 0.0, 0.0004, 0.4999, 0.5})
            times.push_back(static_cast<float>(second + offset));
    std::vector<float> missed; // where a text and the shown seconds disagree on a change
    for (std::size_t i = 1; i < times.size(); ++i) {
        const float before = times[i - 1], after = times[i];
        // Comparing the two answers for inequality finds both a text that changes unnoticed and a
        // change reported while the text stays.
        const bool shownChanged = ShownSeconds(before) != ShownSeconds(after);
        if ((FormatMMss(before, false) != FormatMMss(after, false)) != shownChanged ||
            (FormatHHMMss(before, false) != FormatHHMMss(after, false)) != shownChanged)
            missed.push_back(after);
    }
    EXPECT_THAT(missed, testing::IsEmpty());
    // No value stands for the empty text that 0 gives, which keeps it apart from a shown "0".
    EXPECT_EQ(ShownSeconds(0), std::nullopt);
    EXPECT_EQ(ShownSeconds(59.9996), 60);
}

TEST_F(TextTest, Dates) {
    Engine::DateTime time;
    ASSERT_TRUE(TimeHelper::TryParse("12/31/2020 23:59:59", time));
    // The parsed time is taken as UTC: this is the last second of 2020.
    EXPECT_EQ(TimeExtension::ConvertToTimestamp(time), 1609459199);
    mClock->utcOffset = 2h;
    // The input counts as seven hours ahead of UTC; with a local offset of two, five hours come
    // off.
    EXPECT_EQ(TimeHelper::ConvertToLocalTime(time), time - 5h);
    // Ten hours to midnight mean that the local clock stands at 14:00.
    EXPECT_EQ(TimeHelper::GetSecondsTillMindNight(mClock->Local()), 10 * 3600);
    EXPECT_FALSE(TimeHelper::TryParse("2020-12-31", time));
    // Three steps of 10 lift -25 above zero and leave 5.
    EXPECT_EQ(TimeHelper::CalcModSeconds(10, -25), std::pair(3, 5.0f));
}

TEST_F(TextTest, Numbers) {
    using namespace NumberExtension;
    // Each suffix stands for three more digits, and after K, M, B and T come doubled letters.
    // Sixteen digits are 1 and five groups, so "AA"; 93 digits have 30 groups, "ZZ", and the next
    // group starts "AAA". Three digits are kept and the rest is cut. The notation keeps four
    // leading digits and counts the others: nine digits give E+05, and decimals that are zero are
    // dropped.
    ExpectTexts({
        {ToKKKNumber("999"), "999"},
        {ToKKKNumber("1000"), "1.00K"},
        {ToKKKNumber("123456"), "123K"},
        {ToKKKNumber(std::string(16, '1')), "1.11AA"},
        {ToKKKNumber(std::string(93, '1')), "111ZZ"},
        {ToKKKNumber(std::string(94, '1')), "1.11AAA"},
        {ToKKKNumber(-1234567.0f), "-1.23M"},
        {ToKKKNumber(-0.7f), "0"},
        {ToNotation("123456789"), "1234.56E+05"},
        {ToNotation("123405678"), "1234.05E+05"},
        {ToNotation("123400678"), "1234E+05"},
        {ToNotation("12.3456"), "12.35"},
        {ToNotation("1.2345E+20"), "1.23E+20"},
        {StringHelper::formatDollarNumber(999), "999"},
        {StringHelper::formatDollarNumber(1234567), "1.234.567"},
        {StringHelper::formatDollarNumber(-1234), "-1234"},
    });
}

TEST_F(TextTest, WordsAlsoInVietnamese) {
    using namespace StringExtension;
    std::string number;
    std::string rest;
    // Sign, point and exponent belong to the number; what stands before and after it is joined as
    // the rest.
    StringHelper::SeparateStringAndNum("x-1.5e3 gold", number, rest);
    std::string reversed = "Việt";
    // Must turn letters round, not bytes, as "ệ" takes several bytes in UTF-8.
    StringHelper::Reverse(reversed);
    // A point starts a sentence only when a space follows, and spacing is kept. In single words,
    // one wholly in capitals stays as it is, a mixed one is lowered after its first letter, and
    // the letter after an apostrophe is not raised. Joining skips empty parts.
    ExpectTexts({
        {ToUpper("đội hình Việt"), "ĐỘI HÌNH VIỆT"},
        {ToSentenceCase("ONE.  ĐI. three.four"), "One.  Đi. Three.four"},
        {ToCapitalizeEachWord("the hERO's HP đầy"), "The Hero's HP Đầy"},
        {StringHelper::JoinString(", ", {"", "a", "", "b"}), "a, b"},
        {number + "|" + rest, "-1.5e3|x gold"},
        {reversed, "tệiV"},
    });
}

// The process starts afresh, so that no case rules are left from another test.
TEST(LetterCaseDeathTest, ChangesCaseWhereNoLocaleIsInstalled) {
    if (!CanHideInstalledLocales())
        GTEST_SKIP() << "this system cannot hide its locales from a test";
    // This style runs the test program anew for the child instead of going on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto changeCase = [] {
        // A code of its own tells a failure to hide the locales from a wrong result, which is 1.
        if (!HideInstalledLocales())
            std::_Exit(2);
        using namespace StringExtension;
        const bool right = ToUpper("đội hình Việt") == "ĐỘI HÌNH VIỆT" && ToLower("ΣΟΦΊΑ Ǆ") == "σοφία ǆ" &&
                           ToCapitalizeEachWord("élan ßig") == "Élan ßig";
        std::_Exit(right ? 0 : 1);
    };
    EXPECT_EXIT(changeCase(), testing::ExitedWithCode(0), "");
}

TEST_F(TextTest, JsonListsAreBareArraysAndOnlyTheyLogAFailure) {
    const std::string text = R"([{"id":1},{"id":2}])";
    // Reading and writing back must give the same text, so one comparison covers both ways.
    EXPECT_EQ(JsonHelper::ListToJson(JsonHelper::GetJsonList<Perk>(text).value()), text);
    EXPECT_FALSE(JsonHelper::parserJson<Perk>(""));
    EXPECT_FALSE(JsonHelper::GetJsonList<Perk>("no"));
    // Two reads failed above, but only the list's is logged, under the name of the element type.
    EXPECT_THAT(mErrors, testing::ElementsAre("Perk"));
}

TEST_F(TextTest, ADictionaryIsStoredAsTwoListsThatMustPairUp) {
    const StringStringDictionary names(StringStringDictionary::Map{{"a", "1"}, {"b", "2"}});
    const std::string text = Engine::Json::Write(names);
    EXPECT_EQ(text, R"({"m_keys":["a","b"],"m_values":["1","2"]})");
    EXPECT_EQ(Engine::Json::Read<StringStringDictionary>(text), names);
    // Lists of unequal length still read as a value, but an empty one, so no key is left without
    // its partner.
    EXPECT_TRUE(Engine::Json::Read<StringStringDictionary>(R"({"m_keys":["a","b"],"m_values":["1"]})")->empty());
}

} // namespace
