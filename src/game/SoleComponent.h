#pragma once

#include "engine/scene/World.h"

namespace Pellbolt {

// A component of which there is one at a time: the first that is created. T::Build makes one when none was placed.
template <class T>
class SoleComponent : public Engine::Component {
public:
    static T& Instance() {
        Engine::World& world = Engine::World::Current();
        if (!Known())
            Known() = world.Find<T>();
        if (!Known())
            Known() = &(T::PERSISTENT ? world.Persistent() : world.Scene()).Spawn(T::NAME, &T::Build);
        return *Known();
    }

    static T& Build(Engine::Object& object) { return object.Add<T>(); }

protected:
    static constexpr bool PERSISTENT = false;

    bool IsTheOne() const { return Known() == this; }

    void OnCreated() override {
        if (!Known())
            Known() = static_cast<T*>(this);
        else if (!IsTheOne())
            Owner().Destroy();
    }

    static Engine::Handle<T>& Known() { return Engine::Shared<Engine::Handle<T>>(); }
};

} // namespace Pellbolt
