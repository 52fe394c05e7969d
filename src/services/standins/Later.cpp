/*
 * Moves a list of steps to the main thread and runs them there in a coroutine that waits a frame
 * before each one.
 */
#include "services/standins/Later.h"

#include "core/hub/ThreadControl.h"
#include "toolkit/scheduler/CoroutineUtil.h"

using namespace Engine;

namespace Pellbolt::StandIns {
namespace {

// Taken by value, so the steps live as long as the coroutine.
Routine IERun(std::vector<Action> steps) {
    for (const Action& step : steps) {
        co_await NextFrame();
        step();
    }
}

} // namespace

void Later(std::vector<Action> steps) {
    ThreadControl::QueueOnMainThread(
        [steps = std::move(steps)] { Utilities::CoroutineUtil::StartCoroutine(IERun(steps)); });
}

} // namespace Pellbolt::StandIns
