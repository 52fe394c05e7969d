#include "engine/device/MemorySettings.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// Settings in memory whose syncs fail while they are told to.
class SettingsThatMayNotSync : public MemorySettings {
public:
    bool failing = false;

private:
    bool Sync() override {
        if (failing)
            Fail("could not sync");
        return !failing;
    }
};

// The copies were moved into place before the sync failed, so the flush that tries again writes the current one again,
// since a second sync may succeed without it ever reaching the disk, and moves nothing to the previous one's place.
TEST(StoredSettingsTest, AFlushThatFailedOnlyToSyncWritesTheCurrentCopyAgainAndKeepsThePrevious) {
    SettingsThatMayNotSync settings;
    settings.SetString("key", "first");
    ASSERT_TRUE(settings.Flush());
    settings.SetString("key", "second");
    settings.failing = true;
    EXPECT_FALSE(settings.Flush());
    EXPECT_EQ(settings.LastFailure(), "could not sync");
    EXPECT_FALSE(settings.Flush());
    settings.failing = false;
    EXPECT_TRUE(settings.Flush());
    EXPECT_EQ(settings.WriteCount(), 4);

    // The previous copy is still the first.
    settings.Reopen();
    EXPECT_EQ(settings.Guard("key", [](std::string_view text) { return text != "second"; }),
              StoredSettings::Trust::Restored);
    EXPECT_EQ(settings.GetString("key"), "first");
}

// A temporary copy that is set aside stays where a start reads it until a write replaces it, since the game may be
// going on from what is left of it: a flush that fails in between loses nothing.
TEST(StoredSettingsTest, ATemporaryCopySetAsideStaysAtItsNameUntilItIsReplaced) {
    SettingsThatMayNotSync settings;
    const auto readable = [](std::string_view) { return false; };
    settings.SetString("key", "first");
    ASSERT_TRUE(settings.Flush());
    // Nothing can be read, so the current copy is to be set aside, and the sync before that fails with the new copy
    // at the temporary name.
    settings.Reopen();
    ASSERT_EQ(settings.Guard("key", readable), StoredSettings::Trust::DamagedWithoutCopy);
    settings.SetString("key", "second");
    settings.failing = true;
    ASSERT_FALSE(settings.Flush());

    // A start goes on from what is left of the temporary copy, and sets it aside before a sync that fails.
    settings.Reopen();
    ASSERT_EQ(settings.Guard("key", readable), StoredSettings::Trust::Damaged);
    ASSERT_EQ(settings.GetString("key"), "second");
    settings.SetString("other", "changed");
    EXPECT_FALSE(settings.Flush());
    EXPECT_THAT(settings.Aside(), testing::ElementsAre(testing::Contains(testing::Pair("key", "second"))));
    settings.Reopen();
    settings.Guard("key", readable);
    EXPECT_EQ(settings.GetString("key"), "second");
}

} // namespace
