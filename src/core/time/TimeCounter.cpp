/*
 * Adds up the engine's frame time on each update and ignores the seconds passed in.
 */
#include "core/time/TimeCounter.h"

#include "engine/scene/Time.h"

namespace Lumafen {

void TimeCounter::onManagedUpdated(float /*seconds*/) {
    elapsedTime += Engine::Time::Delta();
}

} // namespace Lumafen
