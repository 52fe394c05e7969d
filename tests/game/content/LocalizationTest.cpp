/*
 * Tests the text tables from lookup to screen: ids and keys, the chosen language, the fallback to
 * English, the notices for a refused start, cached getters and labels. Tests swap whole tables
 * through Resources, and the language is chosen through Localization or written straight into the
 * settings. Each kind of reader picks up a new language at its own moment, which several tests pin
 * down.
 */
#include "engine/assets/Resources.h"
#include "engine/base/Refusal.h"
#include "engine/ui/Label.h"
#include "game/content/texts/LocalizationGetter.h"
#include "game/content/texts/LocalizedLabel.h"
#include "game/content/texts/RefusalNotice.h"
#include "support/WorldTest.h"

using namespace Engine;
using namespace Pellbolt;
using namespace testing;

namespace {

// Texts are found by these numbers, so an id put in among the others would shift the rest; this
// stops the build when that happens.
static_assert(Localization::CASH == 14 && Localization::RARITY == 157 && Localization::CREDIT_DESCRIPTION == 285 &&
              Localization::CONNECTION_ERROR == 289 && Localization::BOOSTER_NAME_E_7 == 297 &&
              Localization::REFUSED_NO_OPENGL == 308 && Localization::REFUSED_UNEXPECTED == 310 &&
              Localization::UNSAVED_CLOSE == 312 && Localization::UNFINISHED_CLOSE == 313);

using LocalizationTest = WorldTest;

TEST_F(LocalizationTest, FindsTextsByIdOrKeyAndLogsMisses) {
    EXPECT_EQ(Localization::Get(Localization::HP), "Health");
    EXPECT_EQ(Localization::Get("CONNECTION_ERROR"), Localization::Get(289));
    EXPECT_EQ(Localization::Get("SAVE_FAILED"), Localization::Get(296));
    // A miss gives an empty text, so three misses join to nothing. Keys are case sensitive, and
    // 314 comes right after the id of UNFINISHED_CLOSE.
    EXPECT_EQ(Localization::Get("hp") + Localization::Get(314) + Localization::Get(-1), "");
    // The order is left open because C++ does not fix which operand of + is evaluated first.
    EXPECT_THAT(mErrors, UnorderedElementsAre("Not found idString hp", "Not found id 314", "Not found id -1"));
}

TEST_F(LocalizationTest, KeepsTheChosenLanguageAndSheetsFollowAtTheirInit) {
    Common_Localization::Init();
    Localization::setCurrentLanguage("vietnamease");
    EXPECT_EQ(Localization::Get("HP"), "Máu");
    // The sheet keeps the language of its last Init, while Localization itself follows at once.
    EXPECT_EQ(Common_Localization::Get("HP"), "Health");
    Common_Localization::Init();
    EXPECT_EQ(Common_Localization::Get("HP"), "Máu");
    EXPECT_EQ(mSettings->GetString("currentLanguage"), "vietnamease");
}

TEST_F(LocalizationTest, ARefusedStartIsToldInEitherLanguageWithItsArguments) {
    for (const char* language : {TextTable::ENGLISH, TextTable::VIETNAMESE}) {
        Localization::setCurrentLanguage(language);
        for (const Refusal::Kind kind : Refusal::Kinds()) {
            const Refusal refusal(kind, {"/home/an/.local/share/pellbolt", "No space"});
            const std::optional<RefusalNotice> notice = RefusalNotice::Of(refusal);
            ASSERT_TRUE(notice) << language << " " << refusal.what();
            // The title that stands in where the tables cannot be read is the English one.
            EXPECT_EQ(notice->title == refusal.Title(), language == std::string(TextTable::ENGLISH)) << refusal.what();
            EXPECT_EQ(notice->button, Localization::Get(Localization::REFUSED_CLOSE));
            // Each names what the stderr line names, beside the system's own words, which need no translation.
            const std::string named = std::string(refusal.what()).find('/') == std::string::npos ? "" : "/home/an";
            // A kind whose line has no slash looks for an empty text, which any text contains, so
            // only those naming a path are held to it.
            EXPECT_THAT(notice->text, HasSubstr(named)) << language << " " << refusal.what();
            EXPECT_NE(notice->text, refusal.what());
        }
    }
    // The loop ended with Vietnamese, which is still the current language here.
    EXPECT_THAT(RefusalNotice::Of(Refusal(Refusal::Kind::AnotherGame, {"/data"}))->text,
                StartsWith("Một trò chơi khác đang chạy trên thư mục dữ liệu\n/data"));
    EXPECT_THAT(mErrors, IsEmpty());

    // With both tables gone there is no English to fall back on either, so no notice can be made.
    Resources::ReplaceText("Data/Localization_vietnamease", std::nullopt);
    Resources::ReplaceText("Data/Localization_english", std::nullopt);
    Localization::setCurrentLanguage(TextTable::ENGLISH);
    EXPECT_FALSE(RefusalNotice::Of(Refusal(Refusal::Kind::AnotherGame, {"/data"})));
}

TEST_F(LocalizationTest, FallsBackToEnglish) {
    mSettings->SetString("currentLanguage", "../klingon");
    EXPECT_EQ(Localization::Get("HP"), "Health");
    // The second way to lose a language: its name is known, but its table cannot be read.
    Resources::ReplaceText("Data/Localization_vietnamease", std::nullopt);
    Localization::setCurrentLanguage("vietnamease");
    EXPECT_EQ(Localization::Get("HP"), "Health");
}

TEST_F(LocalizationTest, GettersSearchOnceAndStandInForMissingTexts) {
    Resources::ReplaceText("Data/Localization_english", R"(["one\\ntwo", ""])");
    // The table holds a backslash followed by n. Get turns that pair into a line break, while
    // GetCached returns it as stored.
    EXPECT_EQ(LocalizationGetter("HP", "default").Get(), "one\ntwo");
    EXPECT_EQ(LocalizationGetter("MELEE_ATK", "default").Get(), "default");
    EXPECT_EQ(LocalizationGetter::GetCached("HP"), "one\\ntwo");
    LocalizationGetter missing("NOPE", "default");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(missing.Get() + LocalizationGetter::GetCached("NOPE"), "defaultNOPE");
    // NOPE is asked for six times, yet only two lines are logged in the whole test, so misses are
    // remembered as well.
    EXPECT_THAT(mErrors, SizeIs(2));
}

TEST_F(LocalizationTest, ALabelShowsTheLanguageCurrentWhenItIsEnabled) {
    Object& object = Scene().AddChild("Title");
    const Label& label = object.Add<Label>("before");
    object.Add<LocalizedLabel>("NOPE");
    EXPECT_EQ(label.text, "before");
    object.Add<LocalizedLabel>("HP", LocalizedLabel::Style::UpperCase);
    EXPECT_EQ(label.text, "HEALTH");
    Localization::setCurrentLanguage("vietnamease");
    // The label reads its text when enabled, so going off and on is what brings in the new
    // language. The upper case has to cover accented letters too.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(label.text, "MÁU");
}

} // namespace
