/*
 * Wins floors 100 and 101 with the services installed, and checks which completion events reach
 * the analytics.
 */
#include "battle/support/BattleTest.h"
#include "services/Services.h"
#include "services/standins/StandIns.h"

using namespace Pellbolt;

class FloorReportTest : public BattleTest {
protected:
    // The listener has to be in place before the game starts, and keeps just the events of
    // completed floors.
    void BeforeGameStarts() override {
        InstallServices(World().Persistent());
        StandIns::OnAnalyticsEvent().Add([this](const std::string& name) {
            if (name.starts_with("level_completed"))
                mEvents.push_back(name);
        });
    }

    std::vector<std::string> mEvents;
};

TEST_F(FloorReportTest, OnlyTheFirstHundredFloorsHaveAnEventOfTheirOwn) {
    StartEmptyBattle(100, LastWaveOf(100));
    while (GameplayController::Floor() < 102)
        WinWave();
    EXPECT_THAT(mEvents, testing::ElementsAre("level_completed", "level_completed_100", "level_completed"));
}
