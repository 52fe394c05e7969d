/*
 * Runs the real pellbolt-bake program on a small tree of sources in a temporary folder and reads
 * back what it wrote. A test writes its sources, calls Bake(), and then looks at the JSON through
 * Baked() or at the decoded images through Pixels(). The output folder lives as long as the test,
 * so a second Bake() works on top of the first one's results. The log is kept from the last run
 * alone.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Sprites.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace Engine;
using nlohmann::json;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

std::string Svg(std::string_view attributes, std::string_view body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" {}>{}</svg>)", attributes,
                       body);
}

std::string Sheet(std::string_view body) {
    return Svg(R"(data-kind="sheet")", body);
}

// Uses the red class of the common stylesheet, so a change there changes its pixels too. Its
// sprite is cut to the drawing, 30 by 8, wherever it lies on the sheet.
const std::string DOT = R"(<g id="dot"><rect class="red" x="10" y="20" width="30" height="8"/></g>)";

class Baker : public testing::Test {
protected:
    // These two are shared by the other drawings: the first gives the colour, the second the block
    // that they draw with use.
    Baker() {
        Write("art/common.css", ".red{fill:#f00}");
        Write("art/common.svg", Svg("", R"(<defs><rect id="block" width="10" height="10"/></defs>)"));
    }

    // Makes missing folders first, as a stream does not. A source that exists is replaced, which
    // the tests use to change one between two bakes.
    void Write(const std::string& source, const std::string& text) const {
        fs::create_directories((mSources / source).parent_path());
        std::ofstream(mSources / source) << text;
    }

    // Looks for the baker beside the running test program, whatever the working directory is. Both
    // output streams go to the log, which the shell empties at each run. False stands for any exit
    // status but zero, and mLog then holds the reason.
    bool Bake() {
        const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("pellbolt-bake");
        const fs::path log = mFolder.Path() / "log";
        const std::string command =
            fmt::format("'{}' -j2 '{}' '{}' >'{}' 2>&1", baker.c_str(), mSources.c_str(), mOut.c_str(), log.c_str());
        const bool succeeded = std::system(command.c_str()) == 0;
        mLog = Resources::ReadFile(log).value();
        return succeeded;
    }

    json Baked(const std::string& file) const { return json::parse(Resources::ReadFile(mOut / file).value()); }

    // Takes the entry by value, because its file is made absolute here while the baked one is
    // relative to the output folder.
    Bitmap Pixels(json entry) const {
        entry["file"] = mOut / entry["file"];
        return Sprites::Read("", entry).load();
    }

    // Must stay above the paths: members are initialised in the order of declaration, and both
    // paths are built from it.
    TempFolder mFolder;
    fs::path mSources = mFolder.Path() / "assets";
    fs::path mOut = mFolder.Path() / "out";
    std::string mLog;
};

TEST_F(Baker, CutsASheetIntoSpritesThatLoadPremultiplied) {
    Write("art/icons.svg", Svg(R"(data-kind="sheet" data-resolution="2")", DOT + R"(
        <g id="panel" data-box="0 0 40 20" data-slice="1 2 3 4"><use href="#block" fill="#00f" opacity=".5"/></g>)"));
    ASSERT_TRUE(Bake()) << mLog;

    const json sprites = Baked("sprites.json");
    EXPECT_EQ(Sprites::Read("", sprites["dot"]).size, (Vec2{30, 8}));
    const Bitmap dot = Pixels(sprites["dot"]);
    // The size stays in units of the drawing, 30 wide, while the image has two pixels for each:
    // 60.
    EXPECT_EQ(dot.width, 60);
    EXPECT_EQ(dot.At(0, 0).r, 255);

    EXPECT_EQ(Sprites::Read("", sprites["panel"]).slice, (Insets{1, 2, 3, 4}));
    const Bitmap panel = Pixels(sprites["panel"]);
    // Half of full blue is about 128 in the colour as well as in the alpha; without
    // premultiplying, blue would still be 255.
    EXPECT_NEAR(panel.At(5, 5).b, 128, 1);
    EXPECT_NEAR(panel.At(5, 5).a, 128, 1);
    // The box of 40 by 20 makes 80 by 40 pixels, so this is its last corner. The block fills 20 by
    // 20 of them, and the rest has to stay clear.
    EXPECT_EQ(panel.At(79, 39).a, 0) << "the box is kept, and the other sprite stays out of it";
}

TEST_F(Baker, MakesASpriteOfEachSkinOfAPicture) {
    Write("art/sky.svg", Svg(R"(data-kind="picture" data-skins="day night")", R"(
        <style data-skin="night">.red{fill:#00f}</style><use class="red" href="#block"/>)"));
    ASSERT_TRUE(Bake()) << mLog;

    const json sprites = Baked("sprites.json");
    // With skins, just the suffixed names exist. The day has no style of its own and keeps the
    // common red; the night's rule overrides it with blue.
    EXPECT_FALSE(sprites.contains("sky"));
    EXPECT_EQ(Pixels(sprites["sky_day"]).At(5, 5).r, 255);
    EXPECT_EQ(Pixels(sprites["sky_night"]).At(5, 5).b, 255);
}

TEST_F(Baker, BakesTheLaunchersIconAsAWholeSvgAndAPngOfEachSize) {
    Write("art/icon.svg",
          Svg(R"(data-kind="picture" data-desktop-icon="16 48")", R"(<use class="red" href="#block"/>)"));
    ASSERT_TRUE(Bake()) << mLog;

    // The block is a tenth of the picture: 1.6 pixels at size 16 and 4.8 at size 48. So the first
    // pixel is fully covered at both sizes, and the last is empty.
    for (const int size : {16, 48}) {
        const Bitmap icon =
            Pixels({{"file", fmt::format("desktop/icon-{}.png", size)}, {"size", {size, size}}, {"resolution", 1}});
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.At(0, 0).r, 255);
        EXPECT_EQ(icon.At(size - 1, size - 1).a, 0);
    }
    const std::string svg = Resources::ReadFile(mOut / "desktop/icon.svg").value();
    EXPECT_THAT(svg, HasSubstr(".red{fill:#f00}")) << "the common rules come along";
    EXPECT_THAT(svg, HasSubstr(R"(id="block")")) << "and so do the common definitions";
    // The source has just a viewBox; the width is derived from it.
    EXPECT_THAT(svg, HasSubstr(R"(width="100")"));
    EXPECT_TRUE(Baked("sprites.json").contains("icon"));

    // The same source again with a fractional size, which has to stop the bake although the
    // earlier one went well.
    Write("art/icon.svg", Svg(R"(data-kind="picture" data-desktop-icon="16.5")", ""));
    EXPECT_FALSE(Bake());
    EXPECT_THAT(mLog, HasSubstr("whole pixels"));
}

TEST_F(Baker, BakesAFigureSkinBySkin) {
    Write("art/doll.svg", Svg(R"(data-kind="figure" data-origin="50 90" data-skins="a b"
                                 data-portrait="face 40 20 10 10")",
                              R"(
        <style data-skin="b">.red{fill:#0f0}</style>
        <g id="head" data-parent="body" data-pivot="45 30"><use class="red" href="#block" x="40" y="20"/></g>
        <g id="body"><use href="#block"/></g>
        <g id="hat" data-skin="b"><use href="#block"/></g>)"));
    ASSERT_TRUE(Bake()) << mLog;

    const json figure = Baked("figures/doll.json");
    const json a = figure["skins"][0]["parts"];
    const json b = figure["skins"][1]["parts"];
    // Figures are measured from their origin with y pointing up: 45 - 50 = -5 and 90 - 30 = 60.
    EXPECT_EQ(figure["bones"][0]["pivot"], json({-5, 60}));
    // The head's block spans 40 to 50 across and 20 to 30 down, which gives -10 to 0 and 60 to 70
    // from the origin.
    EXPECT_EQ(a["head"]["area"], json({{-10, 60}, {0, 70}}));
    // The body does not use the red class, so it looks the same in both skins and they share one
    // image.
    EXPECT_EQ(a["body"]["file"], b["body"]["file"]);
    EXPECT_EQ(Pixels(b["head"]).At(5, 5).g, 255);
    EXPECT_FALSE(a.contains("hat"));
    EXPECT_TRUE(b.contains("hat"));
    // The portrait's region is exactly the head's block, so it is filled with the skin's colour.
    // The first skin's portrait has the plain name, the second's gets a suffix.
    EXPECT_EQ(Pixels(Baked("sprites.json")["face"]).At(127, 127).r, 255);
    EXPECT_EQ(Pixels(Baked("sprites.json")["face_b"]).At(127, 127).g, 255);
}

TEST_F(Baker, BakesOnlyWhatChangedAndRemovesWhatIsStale) {
    Write("art/icons.svg", Sheet(DOT));
    Write("Data/Hero.json", "[1]");
    ASSERT_TRUE(Bake()) << mLog;
    const fs::path red = mOut / Baked("sprites.json")["dot"]["file"];

    // The same text again gives the file a new time but no new content, and that must not count as
    // a change.
    Write("art/icons.svg", Sheet(DOT));
    ASSERT_TRUE(Bake());
    EXPECT_EQ(mLog, "");

    // An output that has vanished is made again, though its source is as it was.
    fs::remove(red);
    ASSERT_TRUE(Bake());
    EXPECT_TRUE(fs::exists(red));

    // The sheet depends on the common stylesheet, so it is baked again and its old image goes. The
    // one source counted is the sheet: neither the stylesheet nor the removed JSON adds to the
    // number.
    Write("art/common.css", ".red{fill:#e00}");
    fs::remove(mSources / "Data/Hero.json");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(mLog, "Baked 1 sources\n");
    EXPECT_FALSE(fs::exists(red));
    EXPECT_FALSE(fs::exists(mOut / "Data/Hero.json"));
}

TEST_F(Baker, SplitsTheTextsIntoTheirSheets) {
    json texts;
    // Each text is its own index, so the first entry of a sheet tells where it was cut. Credit
    // takes 285 to 289, and text 290 falls outside it.
    for (int id = 0; id < 291; ++id)
        texts.push_back(std::to_string(id));
    Write("Data/Localization_english.json", texts.dump());
    ASSERT_TRUE(Bake()) << mLog;

    EXPECT_EQ(Baked("Data/Shop_Localization_english.json").front(), "70");
    EXPECT_EQ(Baked("Data/Hero_Localization_english.json").front(), "152");
    EXPECT_EQ(Baked("Data/Credit_Localization_english.json"), json({"285", "286", "287", "288", "289"}));
}

TEST_F(Baker, NamesABadSourceUntilItIsGone) {
    const std::string figure = R"(data-kind="figure")";
    // The file, its content, and a word that the log has to give as the reason, next to the file's
    // path.
    const std::array<std::string, 3> cases[] = {
        {"art/bad.svg", "<svg>\n<g></svg>", "line 2"},
        {"art/bad.svg", Svg("", ""), "data-kind"},
        {"art/bad.svg", Sheet(R"(<g id="box" data-box="1 2 x 4"/>)"), "data-box"},
        {"art/bad.svg", Svg(figure, R"(<g id="arm" data-parent="nobody"/>)"), "nobody"},
        {"art/bad.svg", Svg(figure, R"(<g id="a" data-parent="b"/><g id="b" data-parent="a"/>)"), "ancestor"},
        {"art/bad.svg", Svg(figure + R"( data-motion="dance")", DOT), "dance"},
        {"art/twin.svg", Sheet(DOT), "art/icons.svg"},
        {"skeletons/bad.json", R"({"a": {"duration": 1, "bones": {"b": {"x": [[0, 0, "wobbly"]]}}}})", "wobbly"},
        {"skeletons/bad.json", R"({"a": {"duration": 1, "events": [[2, "late"]]}})", "late"},
        {"Data/Bad.json", "[1,", "parse error"},
        {"Data/Localization_short.json", R"(["one"])", "Common"},
        {"sound/bad.sox", "", "failed"},
    };
    // Stays in place for all the cases, so that the twin's dot clashes with the one here.
    Write("art/icons.svg", Sheet(DOT));
    Write("../tools/bake/bake-sound.sh", "#!/bin/sh\nexit 1\n");
    fs::permissions(mSources / "../tools/bake/bake-sound.sh", fs::perms::owner_all);
    for (const auto& [source, text, reason] : cases) {
        Write(source, text);
        EXPECT_FALSE(Bake()) << text;
        // A failure must not be remembered as done, or the second run would skip the source and
        // succeed.
        EXPECT_FALSE(Bake()) << "the second time: " << text;
        EXPECT_THAT(mLog, testing::AllOf(HasSubstr(source), HasSubstr(reason)));
        // With the source gone the bake has to recover, which also gives the next case a good
        // start.
        fs::remove(mSources / source);
        EXPECT_TRUE(Bake()) << mLog;
    }
}

} // namespace
