#pragma once

#include "engine/scene/World.h"

// For a service whose first component is the world's only one, and outlives scene loads.
namespace Pellbolt::OneOfAKind {

template <class T>
Engine::Handle<T>& Current() {
    return Engine::Shared<Engine::Handle<T>>();
}

// For OnCreated. False for a later duplicate, whose object is destroyed.
template <class T>
bool Claim(T& component) {
    Engine::Object& object = component.Owner();
    if (Current<T>()) {
        object.Destroy();
        return false;
    }
    Current<T>() = &component;
    if (Engine::Object& persistent = Engine::World::Current().Persistent(); !object.IsWithin(persistent))
        object.SetParent(persistent);
    return true;
}

// The current one, or else a new one on an object of that name.
template <class T>
T& Obtain(std::string name) {
    return Current<T>() ? *Current<T>() : Engine::World::Current().Persistent().AddChild(std::move(name)).Add<T>();
}

} // namespace Pellbolt::OneOfAKind
