/*
 * Checks what the player is told when the game refuses to start or cannot save: the language of
 * the box, its title, text and button, and the one line that a failure becomes. The tests write
 * settings.json, and at times its .bak, into a temporary folder. They then read the language back
 * through LanguageOf, or ask NoticeOf for the whole notice. The last test needs no folder: it
 * passes functions that throw to RefuseAnyFailure and looks at the Refusal that comes out.
 */
#include "app/RefusalBox.h"

#include "engine/assets/AssetError.h"
#include "engine/device/system/FileSettings.h"
#include "engine/scene/World.h"
#include "game/content/texts/Localization.h"
#include "game/content/texts/RefusalNotice.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

using namespace Engine;
using namespace Pellbolt;
using testing::HasSubstr;

namespace {

// The language that a refused start's box would speak.
std::string LanguageOf(const std::filesystem::path& folder) {
    // The world comes first and lives until the language is read. One call must not leave its
    // language to the next: the tests below expect "english" right after a call that gave
    // "vietnamease".
    const World world;
    ReadSettingsOf(folder);
    return Localization::currentLanguage();
}

TEST(RefusalBoxTest, TakesTheLanguageFromWhatCanBeReadOfTheSave) {
    struct Case {
        const char* name;
        const char* file;
        const char* backup;
        const char* language;
    };
    // "english" is the answer wherever no language is found. The trailing comma makes the second
    // file invalid JSON, yet its language still counts. In the last case the language stands only
    // in the backup, which must not be used while the current copy has an entry.
    const Case cases[] = {
        {"no save", nullptr, nullptr, "english"},
        {"a hand edit with a trailing comma", R"({"gH": "x", "currentLanguage": "vietnamease",})", nullptr,
         "vietnamease"},
        {"the last of the same key", R"({"currentLanguage": "vietnamease", "currentLanguage" : "english"})", nullptr,
         "english"},
        // The game goes on from the current copy, whose entry is the one that is left.
        {"a copy before the one in use", R"({"gH": "x"})", R"({"currentLanguage":"vietnamease"})", "english"},
    };
    for (const Case& each : cases) {
        const TempFolder folder;
        // A null means that the file is not written at all, which is not the same as an empty
        // file.
        if (each.file)
            folder.Write("settings.json", each.file);
        if (each.backup)
            folder.Write("settings.json.bak", each.backup);
        EXPECT_EQ(LanguageOf(folder.Path()), each.language) << each.name;
    }
}

TEST(RefusalBoxTest, ReadsTheSettingsOfAFolderThatAnotherGameHoldsAndChangesNothing) {
    const TempFolder folder;
    folder.Write("settings.json", R"({"currentLanguage": "vietnamease"})");
    // Stays open to the end of the test, so the readings below happen while the folder is held.
    const FileSettings held(folder.Path());
    // Taken after the holder has opened the folder, so that whatever opening it may write is not
    // put down to the reading.
    const auto before = folder.Contents();
    EXPECT_EQ(LanguageOf(folder.Path()), "vietnamease");
    EXPECT_EQ(folder.Contents(), before);
    // A folder that does not exist gives the default language and must not be created by the look
    // into it. The empty path further down gives the default too.
    EXPECT_EQ(LanguageOf(folder.Path() / "none"), "english");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none"));
    EXPECT_EQ(LanguageOf({}), "english");
}

TEST(RefusalBoxTest, ReadsNoSaveThatIsNotARegularFile) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo((folder.Path() / "settings.json").c_str(), 0600), 0);
    // The backup is a regular file with another language, so "english" also shows that it does not
    // stand in for a current save that is no regular file.
    folder.Write("settings.json.bak", R"({"currentLanguage": "vietnamease"})");
    // A pipe would hold the reader until something wrote to it; the game cannot read its save, so neither can the box.
    EXPECT_EQ(LanguageOf(folder.Path()), "english");
}

// The box says what the next start will go on from: the save before, where the new copy was not written, or the new
// copy, where only its sync or its move into place failed.
TEST(RefusalBoxTest, AnUnsavedCloseIsToldInThePlayersLanguageWithWhyAndWhatComesNext) {
    const std::string why = "could not write /home/an/.local/share/pellbolt/settings.json.tmp: No space left on device";
    struct Case {
        Refusal::Kind kind;
        const char* language;
        const char* title;
        const char* text;
    };
    // The {0} in each text is the place of the reason, which FormatRefusal fills in below. The two
    // kinds share a title and differ in the text, which tells where the game will go on from.
    const Case cases[] = {
        {Refusal::Kind::SaveFailed, "english", "Pellbolt could not save",
         "Your game could not be saved as it closed.\n({0})\nIt will go on from where it was last saved."},
        {Refusal::Kind::SaveFailed, "vietnamease", "Pellbolt không lưu được trò chơi",
         "Không lưu được trò chơi của bạn khi đóng.\n({0})\nTrò chơi sẽ tiếp tục từ lần lưu gần nhất."},
        {Refusal::Kind::SaveUnfinished, "english", "Pellbolt could not save",
         "Your game was saved as it closed, but the save could not be finished.\n({0})\nIt will go on from where it "
         "closed, unless the power fails before the disk has it all."},
        {Refusal::Kind::SaveUnfinished, "vietnamease", "Pellbolt không lưu được trò chơi",
         "Trò chơi của bạn đã được lưu khi đóng, nhưng việc lưu chưa hoàn tất được.\n({0})\nTrò chơi sẽ tiếp tục từ "
         "lúc bạn đóng, trừ khi mất điện trước khi ổ đĩa ghi xong tất cả."},
    };
    for (const Case& each : cases) {
        const Refusal refusal(each.kind, {why});
        const TempFolder folder;
        // The pieces join to {"currentLanguage": "english"} or the same with "vietnamease".
        folder.Write("settings.json", R"({"currentLanguage": ")" + std::string(each.language) + R"("})");
        const RefusalNotice notice = NoticeOf(refusal, folder.Path());
        EXPECT_EQ(notice.title, each.title);
        EXPECT_EQ(notice.text, FormatRefusal(each.text, {why}));
        // One side has to be a std::string: two plain char pointers would be compared by address
        // and not by their letters.
        EXPECT_EQ(notice.button, each.language == std::string("english") ? "Close" : "Đóng");
    }
    // The refusal's own message stays in English whatever the player's language, and carries the
    // reason after a colon.
    EXPECT_EQ(Refusal(Refusal::Kind::SaveFailed, {why}).what(), "the game could not be saved as it closed: " + why);
    EXPECT_EQ(Refusal(Refusal::Kind::SaveUnfinished, {why}).what(),
              "the game was saved as it closed, but the save could not be finished: " + why);
}

TEST(RefusalBoxTest, WhateverStopsTheGameIsARefusalOfOneLine) {
    const std::filesystem::filesystem_error looped("status", "/opt/share/pellbolt",
                                                   std::make_error_code(std::errc::too_many_symbolic_link_levels));
    struct Case {
        const char* name;
        // The cases that only throw spell out "-> int", because such a lambda would otherwise
        // return void and not fit this type.
        std::function<int()> run;
        Refusal::Kind kind;
        const char* said;
    };
    // Covers a refusal that passes through with its own kind, two standard exceptions and a thrown
    // number that is no exception at all. The line break in "one\ntwo" has to come out as a space.
    const Case cases[] = {
        {"a refusal", []() -> int { throw AssetError("fonts/Mplus2-Bold.otf", "is missing"); }, Refusal::Kind::BadAsset,
         "the asset fonts/Mplus2-Bold.otf is missing"},
        {"a failure of the file system", [&]() -> int { throw looped; }, Refusal::Kind::Unexpected,
         "the game stopped on an unexpected error: filesystem error: status: Too many levels of symbolic links "
         "[/opt/share/pellbolt]"},
        {"a line of two", []() -> int { throw std::runtime_error("one\ntwo"); }, Refusal::Kind::Unexpected,
         "error: one two"},
        {"no exception", []() -> int { throw 7; }, Refusal::Kind::Unexpected, "no known kind"},
    };
    for (const Case& each : cases) {
        try {
            RefuseAnyFailure(each.run);
            // Reached only if nothing was thrown. It marks the test as failed but lets the
            // remaining cases run.
            ADD_FAILURE() << each.name << " went by";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.GetKind(), each.kind) << each.name;
            EXPECT_THAT(refusal.what(), HasSubstr(each.said)) << each.name;
        }
    }
    // Without a failure the function's own result comes back unchanged.
    EXPECT_EQ(RefuseAnyFailure([] { return 3; }), 3);
}

} // namespace
