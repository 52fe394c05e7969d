#pragma once

#include "engine/scene/World.h"
#include "toolkit/extensions/EventExtension.h"
#include "toolkit/pools/ComponentExtension.h"

namespace Utilities {

// A pool that lists its members in use and its free ones apart, and activates what it hands out.
template <class T>
class CustomPool {
public:
    // Without a parent it makes its own. A built-in prefab is itself a member.
    CustomPool(T& pPrefab, int pInitialCount, Engine::Object* pParent, bool pBuildinPrefab, std::string pName = {},
               bool pAutoRelocate = true)
        : prefab(&pPrefab), parent(pParent), initialCount(pInitialCount),
          name(pName.empty() ? pPrefab.Owner().name : std::move(pName)), autoRelocate(pAutoRelocate) {
        if (!parent)
            parent = &Engine::World::Current().Scene().AddChild("Pool_" + name);
        ComponentExtension::Prepare(inactiveList, *prefab, *parent, initialCount);
        if (pBuildinPrefab) {
            inactiveList.push_back(prefab);
            prefab->Owner().SetActive(false);
            prefab->Owner().SetParent(*parent);
            prefab->Owner().MoveToFront();
        }
    }
    CustomPool(Engine::Object& pPrefab, int pInitialCount, Engine::Object* pParent, bool pBuildinPrefab,
               std::string pName = {}, bool pAutoRelocate = true)
        : CustomPool(*pPrefab.Get<T>(), pInitialCount, pParent, pBuildinPrefab, std::move(pName), pAutoRelocate) {}

    T& Spawn() { return Spawn({}, false); }
    T& Spawn(bool& reused) { return Spawn({}, false, reused); }
    T& Spawn(Engine::Vec3 position, bool isWorldPosition) {
        bool reused = true;
        return Spawn(position, isWorldPosition, reused);
    }
    // Clears `reused` when the pool has to grow.
    T& Spawn(Engine::Vec3 position, bool isWorldPosition, bool& reused) {
        if (inactiveList.empty())
            RelocateInactive();
        if (inactiveList.empty()) {
            ComponentExtension::Prepare(inactiveList, *prefab, *parent, 1, name);
            reused = false;
        }
        T& item = *inactiveList.front();
        if (isWorldPosition)
            item.Owner().SetPosition(position);
        else
            item.Owner().SetLocalPosition(position);
        Active(item, true);
        Raise(onSpawn, item);
        if (pushToLastSibling)
            item.Owner().MoveToFront();
        return item;
    }

    void Active(T& item, bool value) {
        Forget(item);
        (value ? activeList : inactiveList).push_back(&item);
        item.Owner().SetActive(value);
    }

    T& Release(T& item) {
        Active(item, false);
        return item;
    }

    void ReleaseAll() {
        for (T* item : std::vector(activeList))
            Release(*item);
    }

    // Takes back the members that were deactivated behind the pool's back.
    void RelocateInactive() {
        for (T* item : std::vector<T*>(activeList.rbegin(), activeList.rend()))
            if (!item->Owner().IsActive())
                Release(*item);
    }

    void Destroy(T& item) {
        Forget(item);
        item.Owner().Destroy();
    }

    T* FindComponent(const Engine::Object& object) const { return FindFromActive(object.Get<T>()); }
    T* FindFromActive(T* item) const { return std::ranges::count(activeList, item) ? item : nullptr; }
    T* FindFromInactive(T* item) const { return std::ranges::count(inactiveList, item) ? item : nullptr; }
    T* GetFromActive(int index) const {
        return index >= 0 && index < std::ssize(activeList) ? activeList[index] : nullptr;
    }

    std::function<void(T&)> onSpawn;
    T* prefab;
    Engine::Object* parent;
    int initialCount;
    std::string name; // of the members made on demand
    std::vector<T*> activeList;
    std::vector<T*> inactiveList;
    bool pushToLastSibling = false;
    bool autoRelocate;

private:
    void Forget(T& item) {
        std::erase(activeList, &item);
        std::erase(inactiveList, &item);
    }
};

} // namespace Utilities
