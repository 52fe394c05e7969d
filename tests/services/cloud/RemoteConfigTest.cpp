/*
 * Tests which remote values the game ends up with: registered defaults when the fetch fails, and
 * fetched ones only if the flag is set when the fetch ends. ServedConfig returns a Task that the
 * test finishes by hand, which leaves room to set the flag in between.
 */
#include "services/Config.h"
#include "services/cloud/LmFirebaseRemoveConfig.h"
#include "services/standins/online/RemoteConfigStandIn.h"
#include "support/WorldTest.h"

using namespace Pellbolt;
using Utilities::Services::LmFirebase::LmFirebaseRemoveConfig;

namespace {

struct ServedConfig : StandIns::RemoteConfigStandIn {
    Task Fetch(std::chrono::seconds) override {
        mInfo.status = FetchInfo::Status::Success;
        return fetch;
    }
    void ActivateFetched() override { mValues["factor_boss_pow_remote"] = 2.5; }

    // Fetch returns a copy of this, so finishing it here also ends the task the game waits for.
    Task fetch;
};

using RemoteConfigTest = WorldTest;

} // namespace

TEST_F(RemoteConfigTest, WithoutAServerTheRegisteredDefaultsHoldAndASecondStartChangesNothing) {
    LmFirebaseRemoveConfig::Instance().Initialize();
    Step(2);
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_EQ(Config::Remote().factor_cost_upgrade_remote, 10);
    // Checks the default of 50 and plants a 7, which a second start would overwrite if it applied
    // the defaults again.
    EXPECT_EQ(std::exchange(Config::Remote().level_can_evolve_remote, 7), 50);
    LmFirebaseRemoveConfig::Instance().Initialize();
    EXPECT_EQ(Config::Remote().level_can_evolve_remote, 7);
}

TEST_F(RemoteConfigTest, FetchedValuesAreTakenOnlyWhileTheWindowIsOpen) {
    for (const bool open : {true, false}) {
        Restart();
        const ServedConfig& service = RemoteConfigSdk::Install<ServedConfig>();
        LmFirebaseRemoveConfig::Instance().Initialize();
        Step(2);
        // Set after the fetch has begun, so it is the state at its end that decides.
        Config::Remote().isCheckFeatchRemote = open;
        service.fetch.Finish();
        Step(2);
        EXPECT_EQ(Config::Remote().factor_boss_pow_remote, open ? 2.5f : 1.0f);
    }
}
