#include "engine/assets/Resources.h"
#include "engine/ui/Label.h"
#include "game/content/texts/LocalizationGetter.h"
#include "game/content/texts/LocalizedLabel.h"
#include "support/WorldTest.h"

using namespace Engine;
using namespace Pellbolt;
using namespace testing;

namespace {

static_assert(Localization::CASH == 14 && Localization::RARITY == 157 && Localization::CREDIT_DESCRIPTION == 285 &&
              Localization::CONNECTION_ERROR == 289 && Localization::BOOSTER_NAME_E_7 == 297);

using LocalizationTest = WorldTest;

TEST_F(LocalizationTest, FindsTextsByIdOrKeyAndLogsMisses) {
    EXPECT_EQ(Localization::Get(Localization::HP), "Health");
    EXPECT_EQ(Localization::Get("CONNECTION_ERROR"), Localization::Get(289));
    EXPECT_EQ(Localization::Get("SAVE_FAILED"), Localization::Get(296));
    EXPECT_EQ(Localization::Get("hp") + Localization::Get(299) + Localization::Get(-1), "");
    EXPECT_THAT(mErrors, UnorderedElementsAre("Not found idString hp", "Not found id 299", "Not found id -1"));
}

TEST_F(LocalizationTest, KeepsTheChosenLanguageAndSheetsFollowAtTheirInit) {
    Common_Localization::Init();
    Localization::setCurrentLanguage("vietnamease");
    EXPECT_EQ(Localization::Get("HP"), "Máu");
    EXPECT_EQ(Common_Localization::Get("HP"), "Health");
    Common_Localization::Init();
    EXPECT_EQ(Common_Localization::Get("HP"), "Máu");
    EXPECT_EQ(mSettings->GetString("currentLanguage"), "vietnamease");
}

TEST_F(LocalizationTest, FallsBackToEnglish) {
    mSettings->SetString("currentLanguage", "../klingon");
    EXPECT_EQ(Localization::Get("HP"), "Health");
    Resources::ReplaceText("Data/Localization_vietnamease", std::nullopt);
    Localization::setCurrentLanguage("vietnamease");
    EXPECT_EQ(Localization::Get("HP"), "Health");
}

TEST_F(LocalizationTest, GettersSearchOnceAndStandInForMissingTexts) {
    Resources::ReplaceText("Data/Localization_english", R"(["one\\ntwo", ""])");
    EXPECT_EQ(LocalizationGetter("HP", "default").Get(), "one\ntwo");
    EXPECT_EQ(LocalizationGetter("MELEE_ATK", "default").Get(), "default");
    EXPECT_EQ(LocalizationGetter::GetCached("HP"), "one\\ntwo");
    LocalizationGetter missing("NOPE", "default");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(missing.Get() + LocalizationGetter::GetCached("NOPE"), "defaultNOPE");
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
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(label.text, "MÁU");
}

} // namespace
