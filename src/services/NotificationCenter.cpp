/*
 * Schedules local reminders while the player is away and cancels them on return. Start, resume and
 * quit clear what is pending; pause and quit then go through RegisterNotification, which decides
 * what to send.
 */
#include "services/NotificationCenter.h"

#include "engine/device/Device.h"
#include "game/state/GameData.h"
#include "game/state/GameInitializer.h"
#include "game/state/castle/CastleGroup.h"
#include "game/state/player/GameConfigGroup.h"

using namespace Engine;
using namespace std::chrono;

namespace Pellbolt {

void NotificationCenter::OnStart() {
    NotificationSdk::Instance().RegisterChannel(channel);
    // Those that the last run left as it quit.
    NotificationSdk::Instance().CancelAll();
}

void NotificationCenter::OnAppPause(bool paused) {
    if (paused)
        RegisterNotification();
    else
        NotificationSdk::Instance().CancelAll();
}

void NotificationCenter::OnAppQuit() {
    // A pause may already have registered the reminders, and without this they would be there
    // twice.
    NotificationSdk::Instance().CancelAll();
    RegisterNotification();
}

void NotificationCenter::AddNotification(std::string title, std::string content, DateTime localTime) const {
    NotificationSdk::Instance().Send({std::move(title), std::move(content), localTime}, channel.id);
}

void NotificationCenter::RegisterNotification() const {
    // The game's data is read below, so a pause during loading registers nothing.
    if (!GameInitializer::Instance().IsReady())
        return;
    const GameData* data = GameData::Instance();
    if (!data->GameConfigGroup().EnableNotification())
        return;
    const DateTime now = Device::GetClock().Local();
    // At 22:30:00 this is 86400 - 81000 = 5400 seconds. Flooring the elapsed time rounds the wait
    // up, so the reminder never falls before midnight.
    const seconds untilMidnight = days(1) - floor<seconds>(now - floor<days>(now));
    AddNotification("They Miss You!", "Comeback now to lead your hopeless heroes!", now + untilMidnight);

    if (const auto& mine = data->CastleGroup().TimerMax(); mine.isRunning())
        AddNotification("Gold Reserve!", "Bucket is full of gold! Harry to collect it!",
                        now + seconds(mine.getRemainSeconds()));
}

} // namespace Pellbolt
