#include "services/NotificationCenter.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "services/ServicesTest.h"
#include "services/standins/online/NotificationStandIn.h"

using namespace Engine;
using namespace Pellbolt;
using namespace std::chrono;
using namespace testing;

namespace {

StandIns::NotificationStandIn& Phone() {
    return dynamic_cast<StandIns::NotificationStandIn&>(NotificationSdk::Instance());
}

// Each pending reminder's title, and the seconds until it fires.
std::vector<std::pair<std::string, std::int64_t>> Reminders() {
    std::vector<std::pair<std::string, std::int64_t>> reminders;
    for (const auto& each : Phone().pending)
        reminders.emplace_back(each.title, floor<seconds>(each.fireTime - Device::GetClock().Local()).count());
    return reminders;
}

using NotificationCenterTest = ServicesTest;
using NotificationStartTest = WorldTest;

} // namespace

TEST_F(NotificationCenterTest, TheFirstReminderComesAtTheNextLocalMidnight) {
    Step();
    mClock->utcOffset = 7h;
    for (const auto& [local, wait] : {std::pair{86370s, 30}, {0s, 86400}}) {
        // Subtracting the 7 hour offset turns the wanted local time into universal time. At
        // 23:59:30 the wait is 30 seconds, and at midnight itself it is a whole day, 86400. The
        // extra 250 ms must not change either number.
        mClock->universal = sys_days(June / 3 / 2024) + local - 7h + 250ms;
        World().NotifyPause(true);
        EXPECT_THAT(Reminders(), ElementsAre(Pair("They Miss You!", wait)));
        EXPECT_EQ(Phone().pending.at(0).channelId, Phone().channels.at(0).id);
        World().NotifyPause(false);
        EXPECT_THAT(Reminders(), IsEmpty());
    }
}

TEST_F(NotificationCenterTest, AWorkingMineAddsItsReminderAndAQuitLeavesOneSet) {
    Game().CastleGroup().StartFirstTimeMine();
    Step();
    World().NotifyPause(true);
    World().NotifyQuit();
    // Pause and quit both schedule, yet each title is listed once, so the quit replaces the
    // earlier set instead of adding to it.
    EXPECT_THAT(Reminders(), ElementsAre(Key("They Miss You!"),
                                         Pair("Gold Reserve!", Game().CastleGroup().TimerMax().getRemainSeconds())));

    Game().GameConfigGroup().SetEnableNotification(false);
    World().NotifyQuit();
    EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_F(NotificationStartTest, AStartCancelsOldRemindersAndNothingIsSentWithoutGameData) {
    // This reminder is pending before the center exists, so it can only vanish through the
    // center's own start.
    Phone().Send({"From the last run"}, "channel");
    Scene().Add<NotificationCenter>();
    Step();
    World().NotifyPause(true);
    EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_F(NotificationStartTest, AStartThatStopsOnABadAssetLeavesNothingSavedOrSent) {
    Scene().Add<NotificationCenter>();
    // Without this text Init throws, and the center then has to live through a pause and a quit
    // with a half-started game.
    Resources::ReplaceText("KeyTables", std::nullopt);
    EXPECT_THROW(GameInitializer::Instance().Init(), AssetError);
    Step();
    World().NotifyPause(true);
    World().NotifyQuit();
    EXPECT_THAT(Reminders(), IsEmpty());
    EXPECT_EQ(mSettings->WriteCount(), 0);
}
