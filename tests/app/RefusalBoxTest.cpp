#include "app/RefusalBox.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Pellbolt;

namespace {

TEST(RefusalBoxTest, TakesTheLanguageFromWhatCanBeReadOfTheSave) {
    struct Case {
        const char* name;
        const char* file;
        const char* backup;
        const char* language;
    };
    const Case cases[] = {
        {"no save", nullptr, nullptr, "english"},
        {"a hand edit with a trailing comma", R"({"gH": "x", "currentLanguage": "vietnamease",})", nullptr,
         "vietnamease"},
        {"the last of the same key", R"({"currentLanguage": "vietnamease", "currentLanguage" : "english"})", nullptr,
         "english"},
        {"a file without it, before a copy with it", R"({"gH": "x"})", R"({"currentLanguage":"vietnamease"})",
         "vietnamease"},
    };
    for (const Case& each : cases) {
        const TempFolder folder;
        if (each.file)
            folder.Write("settings.json", each.file);
        if (each.backup)
            folder.Write("settings.json.bak", each.backup);
        EXPECT_EQ(StoredLanguage(folder.Path()), each.language) << each.name;
    }
}

TEST(RefusalBoxTest, ReadsNoSaveThatIsNotARegularFile) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo((folder.Path() / "settings.json").c_str(), 0600), 0);
    folder.Write("settings.json.bak", R"({"currentLanguage": "vietnamease"})");
    // A pipe would hold the reader until something wrote to it.
    EXPECT_EQ(StoredLanguage(folder.Path()), "vietnamease");
    EXPECT_EQ(StoredLanguage({}), "english");
}

} // namespace
