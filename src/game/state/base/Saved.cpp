/*
 * Gives the save's groups their timers and their clocks. Time stamps rest on the counted time of
 * the time manager, while StudioTime reads the device's clock directly.
 */
#include "game/state/base/Saved.h"

#include "core/hub/LmGame.h"
#include "core/time/TimeManager.h"
#include "engine/device/Device.h"
#include "toolkit/text/TimeHelper.h"

namespace Pellbolt {
namespace {

using namespace std::chrono;

constexpr Engine::DateTime YEAR_2019 = sys_days(January / 1 / 2019);

} // namespace

std::unique_ptr<TimerTask> MakeTimer(int id, Engine::Action onFinished) {
    auto timer = TimerTask::createTask(id);
    // Without an action no listener is set, so an empty function is never called.
    if (onFinished)
        timer->setTaskFinishListener([onFinished = std::move(onFinished)](TimerTask&, std::int64_t) { onFinished(); });
    return timer;
}

// A running timer gains the seconds on top of what is left: 100 left and 60 more make 160.
void StartOrExtend(TimerTask& timer, std::int64_t seconds) {
    if (timer.isRunning())
        timer.addTimeSeconds(seconds);
    else
        timer.start(seconds);
}

std::string FormatRemaining(const TimerTask& timer) {
    return Utilities::TimeHelper::FormatHHMMss(static_cast<double>(timer.getRemainSeconds()), true);
}

Engine::DateTime CountedNow() {
    return Lumafen::LmGame::Instance().GetTimeManager().getCountedNow();
}

// TimeOfSecondsSince2019 reverses this, apart from the dropped fraction of a second. Both must
// keep the same starting date, or stored stamps would shift.
std::int64_t SecondsSince2019() {
    return duration_cast<seconds>(CountedNow() - YEAR_2019).count();
}

Engine::DateTime TimeOfSecondsSince2019(std::int64_t seconds) {
    return YEAR_2019 + std::chrono::seconds(seconds);
}

Engine::DateTime StudioTime() {
    return Engine::Device::GetClock().Universal() + std::chrono::hours(7);
}

} // namespace Pellbolt
