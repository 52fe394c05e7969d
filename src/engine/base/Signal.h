#pragma once

#include "engine/base/Handle.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

// A list of listeners, called in the order they were added. Raising goes over a snapshot, so a listener may add and
// remove others or destroy the signal; listeners whose owner is gone are skipped.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    // Adding the same method of the same object again changes nothing.
    template <class T, class Method, class = std::enable_if_t<std::is_member_function_pointer_v<Method>>>
    void Add(T* owner, Method method) {
        if (!Has(owner, method))
            Append({owner->Life(), Identify(method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }
    // For a callback that stands for a method, and is found and removed as that method.
    template <class Method>
    void AddAs(const Tracked* owner, Method method, Callback callback) {
        Append({owner->Life(), Identify(method), std::move(callback)});
    }
    void Add(const Tracked* owner, Callback callback) { Append({owner->Life(), {}, std::move(callback)}); }
    // For a listener that needs nothing that could die before the signal does.
    void Add(Callback callback) { Append({{}, {}, std::move(callback)}); }

    template <class Method>
    bool Has(const Tracked* owner, Method method) const {
        if (mListeners)
            for (const Listener& listener : *mListeners)
                if (listener.owner == owner->Life() && listener.method == Identify(method))
                    return true;
        return false;
    }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        Rewrite([&](const Listener& each) { return each.owner == owner->Life() && each.method == Identify(method); });
    }
    void RemoveAll(const Tracked* owner) {
        Rewrite([&](const Listener& each) { return each.owner == owner->Life(); });
    }
    void Clear() { mListeners.reset(); }
    bool IsEmpty() const { return !mListeners || mListeners->empty(); }

    void Raise(Args... args) const {
        if (const auto snapshot = mListeners)
            for (const Listener& listener : *snapshot)
                if (listener.IsAlive())
                    listener.callback(args...);
    }

private:
    using MethodId = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        Lifetime owner;
        MethodId method;
        Callback callback;

        bool IsAlive() const { return owner == Lifetime{} || owner.IsAlive(); }
    };

    template <class Method>
    static MethodId Identify(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodId));
        MethodId id;
        std::memcpy(id.data(), &method, id.size());
        return id;
    }

    // Changes go into a new list, which is what keeps a snapshot cheap.
    template <class Predicate>
    void Rewrite(Predicate dropped) {
        auto kept = std::make_shared<std::vector<Listener>>();
        if (mListeners)
            for (const Listener& listener : *mListeners)
                if (listener.IsAlive() && !dropped(listener))
                    kept->push_back(listener);
        mListeners = std::move(kept);
    }

    void Append(Listener listener) {
        Rewrite([](const Listener&) { return false; });
        mListeners->push_back(std::move(listener));
    }

    std::shared_ptr<std::vector<Listener>> mListeners;
};

} // namespace Engine
