#include "game/state/base/Saved.h"

#include "engine/device/Device.h"
#include "toolkit/text/TimeHelper.h"

namespace Pellbolt {

std::unique_ptr<TimerTask> MakeTimer(int id, Engine::Action onFinished) {
    auto timer = TimerTask::createTask(id);
    if (onFinished)
        timer->setTaskFinishListener([onFinished = std::move(onFinished)](TimerTask&, std::int64_t) { onFinished(); });
    return timer;
}

void StartOrExtend(TimerTask& timer, std::int64_t seconds) {
    if (timer.isRunning())
        timer.addTimeSeconds(seconds);
    else
        timer.start(seconds);
}

std::string FormatRemaining(const TimerTask& timer) {
    return Utilities::TimeHelper::FormatHHMMss(static_cast<double>(timer.getRemainSeconds()), true);
}

std::int64_t SecondsSince2019() {
    using namespace std::chrono;
    return duration_cast<seconds>(Engine::Device::GetClock().Universal() - sys_days(January / 1 / 2019)).count();
}

Engine::DateTime StudioTime() {
    return Engine::Device::GetClock().Universal() + std::chrono::hours(7);
}

} // namespace Pellbolt
