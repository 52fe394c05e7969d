#pragma once

#include "engine/math/Random.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Pellbolt {

// The first record with that id, or null.
template <class Records>
auto* FindById(Records& records, int id) {
    const auto found = std::ranges::find_if(records, [id](const auto& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}

// The first of the pointers whose target matches, or null.
template <class T, class Predicate>
T* FindFirst(const std::vector<T*>& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, [&](T* item) { return std::invoke(matches, *item); });
    return found == items.end() ? nullptr : *found;
}

// The pointers whose targets match.
template <class T, class Predicate>
std::vector<T*> Filter(std::vector<T*> items, Predicate matches) {
    std::erase_if(items, [&](T* item) { return !std::invoke(matches, *item); });
    return items;
}

// Any one of the items; null or zero when there are none.
template <class T>
T PickRandom(const std::vector<T>& items) {
    return items.empty() ? T{} : items[Engine::Random::Default().Range(0, static_cast<int>(items.size()))];
}

// The value at a position, or at the nearest end when it lies outside; 0 when there are none.
inline int ValueNear(const std::vector<int>& values, int position) {
    return values.empty() ? 0 : values[std::clamp(position, 0, static_cast<int>(values.size()) - 1)];
}

// The value at a position, or 0 when it lies outside.
inline int ValueAt(const std::vector<int>& values, int position) {
    return position >= 0 && position < static_cast<int>(values.size()) ? values[position] : 0;
}

inline bool Contains(const std::vector<int>& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

} // namespace Pellbolt
