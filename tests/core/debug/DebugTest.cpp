/*
 * Captures what the debug helpers write and draw while their switches in the shared DevSetting
 * profile are on and off. Log forms are compared as text with their colour tags, and drawn lines
 * are gathered through a listener on DebugDraw. The last check replaces shipped settings with bad
 * ones before asking for them.
 */
#include "core/debug/Debug.h"

#include "core/debug/DebugDraw.h"
#include "core/hub/LmGame.h"
#include "core/settings/DevSetting.h"
#include "core/settings/Hosts.h"
#include "core/settings/KeyTables.h"
#include "engine/assets/Resources.h"
#include "support/WorldTest.h"

using namespace Lumafen;

namespace {

using DebugTest = WorldTest;

TEST_F(DebugTest, WritesItsFormsOnlyWhileEnabled) {
    // Everything expected below comes from the first pass; the second adds nothing, not even the
    // error.
    for (const bool enabled : {true, false}) {
        DevSetting::instance().profile.enableLog = enabled;
        Debug::Log("x", {1, 0, 0, 1});
        // Colour parts are written as hex bytes: 0.5 * 255 is 127.5, which rounds to 128, or 80.
        Debug::Log("title", {0, 0.5f, 0, 0}, "x");
        Debug::Log(LmGame::Instance(), "Init", "x");
        Debug::LogNull({this, nullptr});
        Debug::LogArray(std::vector{1, 2}, "a");
        Debug::LogDictionary(std::map<int, int>{{1, 2}, {3, 4}}, "d");
        Debug::LogList(std::vector{1, 2}, "l");
        Debug::LogList(std::vector{1, 2}, "");
        Debug::LogJson(DevSetting::Directive{"n"});
        Debug::LogError("e");
    }
    EXPECT_THAT(mLog,
                testing::ElementsAre(R"(<color="#FF0000FF">x</color>)", R"(<b><color="#00800000">title</color></b> x)",
                                     "<color=yellow>LmGame[Lumafen::LmGame::Init]</color>x", "0 is NOT NULL, 1 is NULL",
                                     "a[1, 2]", "d[1: 2][3: 4]", "l{1| 2| }",
                                     testing::EndsWith("Directive</color>\n{\"name\":\"n\",\"enabled\":true}"), "e"));
    EXPECT_THAT(mErrors, testing::ElementsAre("e"));
}

TEST_F(DebugTest, DrawsOnlyWhileEnabled) {
    std::vector<DebugDraw::Line> lines;
    DebugDraw::OnLine().Add([&](const DebugDraw::Line& line) { lines.push_back(line); });
    for (const bool enabled : {false, true}) {
        DevSetting::instance().profile.enableDraw = enabled;
        // A 4 by 2 rectangle around the origin becomes four edges, the first running down the left
        // side at x = -2. The clear colour arrives as opaque red.
        DebugDraw::DrawColoredRectangle({}, 4, 2, Engine::CLEAR);
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], testing::FieldsAre(Engine::Vec3{-2, 1}, Engine::Vec3{-2, -1}, Engine::Color{1, 0, 0, 1}, 0));
}

TEST_F(DebugTest, BadShippedSettingsGiveDefaultsExceptForTheKeys) {
    Engine::Resources::ReplaceText("Hosts", "{");
    Engine::Resources::ReplaceText("KeyTables", std::nullopt);
    EXPECT_EQ(Hosts::Instance().TimeUrl(), "");
    EXPECT_TRUE(Logged("Hosts"));
    // A missing table throws instead of giving a default key, which could not decipher existing
    // saves.
    EXPECT_THROW(KeyTables::Instance(), std::runtime_error);
}

} // namespace
