#pragma once

#include "engine/scene/Object.h"

#include <algorithm>
#include <optional>

// Small helpers for components, and list pools. A list pool is a vector of components that its owner keeps; a member
// is free while its object is inactive. It grows by fresh copies, so its members come from Object::Spawn.
namespace Utilities::ComponentExtension {

// These two log an error for a missing target.
void SetActive(Engine::Component* target, bool value);
bool IsActive(const Engine::Component* target);

inline void SetParent(Engine::Component& target, Engine::Object& parent) {
    target.Owner().SetParent(parent);
}

inline bool IsPrefab(const Engine::Object& target) {
    return target.IsTemplate();
}

template <class T>
std::vector<T*> SortByName(std::vector<T*> objects) {
    std::ranges::stable_sort(objects, {}, [](const T* each) -> const std::string& { return each->Owner().name; });
    return objects;
}

template <class List>
typename List::value_type Find(const List& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [name](const auto& each) { return each->Owner().name == name; });
    return found == list.end() ? nullptr : *found;
}

template <class T>
T& GetOrAdd(Engine::Object& object) {
    T* found = object.Get<T>();
    return found ? *found : object.Add<T>();
}

// Both look at inactive objects too.
template <class T>
T* FindComponentInChildren(const Engine::Object& root) {
    return root.Find<T>(true);
}

template <class T>
std::vector<T*> FindComponentsInChildren(const Engine::Object& root) {
    return root.FindAll<T>(true);
}

// A fresh copy that is active if the original is.
template <class T>
T& Instantiate(const T& component, Engine::Object& parent, std::string name) {
    T& copy = Engine::CopyOf(component, parent);
    copy.Owner().name = std::move(name);
    copy.Owner().SetActive(component.Owner().IsActive());
    return copy;
}

namespace Detail {

template <class T>
T* FirstFree(const std::vector<T*>& pool) {
    const auto found = std::ranges::find_if(pool, [](const T* each) { return !each->Owner().IsActive(); });
    return found == pool.end() ? nullptr : *found;
}

void MoveToOrigin(Engine::Object& member, Engine::Object& parent);

// The copy is in the pool and in its place before it wakes.
template <class T>
T& Grow(std::vector<T*>& pool, const Engine::Object& original, Engine::Object& parent, std::string name) {
    Engine::Object& copy = original.CopyTo(parent);
    copy.name = std::move(name);
    copy.SetLocalPosition({});
    T& member = *pool.emplace_back(copy.Get<T>());
    copy.SetActive(original.IsActive());
    return member;
}

} // namespace Detail

// The first free member, still inactive, or else a new copy of `original`; either way at the origin of `parent`.
template <class T>
T& Obtain(std::vector<T*>& pool, const Engine::Object& original, Engine::Object& parent,
          const std::optional<std::string>& name = {}) {
    T* member = Detail::FirstFree(pool);
    if (!member)
        return Detail::Grow(pool, original, parent, name.value_or(original.name));
    Detail::MoveToOrigin(member->Owner(), parent);
    return *member;
}

// The same with the first member as the original, so the pool must have one, and a new member comes back active.
template <class T>
T& Obtain(std::vector<T*>& pool, Engine::Object& parent, const std::optional<std::string>& name = {}) {
    const Engine::Object& first = pool.at(0)->Owner();
    if (name || Detail::FirstFree(pool))
        return Obtain(pool, first, parent, name);
    return Obtain(pool, first, parent, first.name + "_" + std::to_string(pool.size() + 1));
}

// Leaves a free member where it is.
template <class T>
T& Obtain(std::vector<T*>& pool, const std::type_identity_t<T>& original, Engine::Object& parent) {
    if (T* member = Detail::FirstFree(pool))
        return *member;
    T& copy = Instantiate(original, parent, original.Owner().name);
    pool.push_back(&copy);
    return copy;
}

// Keeps the pool in order of use. Once it holds `max` members in use, the oldest is handed out again as it is.
template <class T>
T& Obtain(std::vector<T*>& pool, Engine::Object& parent, int max, const std::string& name = {}) {
    T* member = Detail::FirstFree(pool);
    if (!member && std::ssize(pool) < max) {
        const Engine::Object& first = pool.at(0)->Owner();
        member = &Detail::Grow(pool, first, parent, name.empty() ? first.name : name);
    }
    if (member) {
        Detail::MoveToOrigin(member->Owner(), parent);
        member->Owner().SetScale(1);
    } else {
        member = pool.at(0);
    }
    std::erase(pool, member);
    pool.push_back(member);
    return *member;
}

// By index, since a member that is switched off may take another from the pool.
template <class T>
void Free(const std::vector<T*>& pool) {
    for (std::size_t i = 0; i < pool.size(); ++i)
        SetActive(pool[i], false);
}

template <class T>
void Free(const std::vector<T*>& pool, Engine::Object& parent) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        SetParent(*pool[i], parent);
        SetActive(pool[i], false);
    }
}

// Adds that many free members.
template <class T>
void Prepare(std::vector<T*>& pool, const Engine::Object& original, Engine::Object& parent, int count,
             const std::string& name = {}) {
    for (int i = 0; i < count; ++i) {
        Engine::Object& copy = original.CopyTo(parent);
        if (!name.empty())
            copy.name = name;
        pool.push_back(copy.Get<T>());
    }
}

template <class T>
void Prepare(std::vector<T*>& pool, const std::type_identity_t<T>& original, Engine::Object& parent, int count,
             const std::string& name = {}) {
    Prepare(pool, original.Owner(), parent, count, name);
}

} // namespace Utilities::ComponentExtension
