#pragma once

#include "engine/base/Shared.h"

#include <memory>

namespace Pellbolt {

// A door from the rules to a layer that they may not include. Until something is wired to it, a port does nothing.
template <class T>
class Port {
public:
    virtual ~Port() = default;

    static T& Instance() { return *Engine::Shared<Slot>().port; }

    // Puts a new Adapter behind the port for the rest of the world's life.
    template <class Adapter, class... Args>
    static Adapter& Wire(Args&&... args) {
        Engine::Shared<Slot>().port = std::make_unique<Adapter>(std::forward<Args>(args)...);
        return static_cast<Adapter&>(Instance());
    }

private:
    struct Slot {
        std::unique_ptr<T> port = std::make_unique<T>();
    };
};

} // namespace Pellbolt
