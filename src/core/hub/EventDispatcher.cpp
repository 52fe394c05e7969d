/*
 * Looks up an event's listeners by its runtime type; an event that nobody listens for is dropped
 * silently.
 */
#include "core/hub/EventDispatcher.h"

#include "engine/base/Shared.h"

namespace Lumafen {

void EventDispatcher::raise(const GameEvent& event) const {
    if (const auto found = delegates.find(typeid(event)); found != delegates.end())
        found->second.Raise(event);
}

EventDispatcher& EventDispatcher::Instance() {
    return Engine::Shared<EventDispatcher>();
}

} // namespace Lumafen
