#pragma once

#include "engine/base/Shared.h"

#include <memory>

namespace Pellbolt {

// The base of an interface to an outside service. The world's one T is what `T::Open()` gives, which in this build is
// a stand-in; see services/standins/.
template <class T>
class Sdk {
public:
    virtual ~Sdk() = default;

    static T& Instance() {
        if (!Slot())
            Slot() = T::Open();
        return *Slot();
    }

    // Puts another behind the interface, before anything uses it.
    template <class Service>
    static Service& Install() {
        Slot() = std::make_unique<Service>();
        return static_cast<Service&>(*Slot());
    }

private:
    static std::unique_ptr<T>& Slot() { return Engine::Shared<std::unique_ptr<T>>(); }
};

} // namespace Pellbolt
