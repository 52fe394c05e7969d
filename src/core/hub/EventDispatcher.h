#pragma once

#include "core/hub/GameEvent.h"
#include "engine/base/Signal.h"

#include <map>
#include <typeindex>

namespace Lumafen {

// Delivers each event to the listeners of its exact class, in the order they were added. A listener is a method that
// takes `const T&`, of an object that is Tracked; it ends with that object.
class EventDispatcher {
public:
    // A listener that is already registered, for whatever class, is ignored.
    template <class T, class Owner, class Method>
    void addListener(Owner* owner, Method method) {
        for (const auto& [type, listeners] : delegates)
            if (listeners.Has(owner, method))
                return;
        delegates[typeid(T)].AddAs(
            owner, method, [owner, method](const GameEvent& event) { (owner->*method)(static_cast<const T&>(event)); });
    }

    template <class T, class Method>
    void removeListener(const Engine::Tracked* owner, Method method) {
        const auto found = delegates.find(typeid(T));
        if (found == delegates.end())
            return;
        found->second.Remove(owner, method);
        if (found->second.IsEmpty())
            delegates.erase(found);
    }

    // Listeners added or removed meanwhile count from the next event on.
    void raise(const GameEvent& event) const;
    void clearAll() { delegates.clear(); }

    // A second dispatcher, which has nothing to do with the hub's.
    static EventDispatcher& Instance();
    static void Raise(const GameEvent& event) { Instance().raise(event); }
    template <class T, class Owner, class Method>
    static void JustAdd(Owner* owner, Method method) {
        Instance().addListener<T>(owner, method);
    }
    template <class T, class Method>
    static void JustRemove(const Engine::Tracked* owner, Method method) {
        Instance().removeListener<T>(owner, method);
    }

private:
    std::map<std::type_index, Engine::Signal<const GameEvent&>> delegates;
};

} // namespace Lumafen
