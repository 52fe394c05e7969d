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

} // namespace
