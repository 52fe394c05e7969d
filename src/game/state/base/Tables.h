#pragma once

#include "core/debug/Debug.h"
#include "game/state/GameData.h"
#include "toolkit/json/JsonHelper.h"

#include <algorithm>
#include <set>

namespace Pellbolt {

// A definition table in file order. One that is missing or unreadable is logged and has no records.
template <class T>
std::vector<T> ReadTable(std::string_view path) {
    return Utilities::JsonHelper::GetJsonList<T>(GameData::GetTextContent(path, GameData::ENCRIPTED))
        .value_or(std::vector<T>{});
}

// A table whose ids become keys of the save: a record that repeats an id is logged and left out.
template <class T>
std::vector<T> ReadUniqueTable(std::string_view path) {
    std::vector<T> records;
    std::set<int> ids;
    for (T& record : ReadTable<T>(path)) {
        if (ids.insert(record.id).second)
            records.push_back(std::move(record));
        else
            Lumafen::Debug::LogError(fmt::format("{} repeats the id {}", path, record.id));
    }
    return records;
}

template <class T>
std::vector<T> Sorted(std::vector<T> records) {
    std::ranges::stable_sort(records, [](const T& a, const T& b) { return a.CompareTo(b) < 0; });
    return records;
}

} // namespace Pellbolt
