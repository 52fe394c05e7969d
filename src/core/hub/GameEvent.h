#pragma once

namespace Lumafen {

// The base of everything that is raised through the hub. Listeners hear one exact class, not those derived from it.
struct GameEvent {
    virtual ~GameEvent() = default;
};

} // namespace Lumafen
