#pragma once

#include "core/debug/Debug.h"
#include "engine/json/Json.h"
#include "game/state/GameData.h"

#include <algorithm>
#include <set>

namespace Pellbolt {

// Every table is needed: one that is missing, unreadable or empty is reported as a bad asset, which stops the start.
void ReportBadTable(std::string_view path, bool unreadable);

// A definition table in file order. A bad one has no records.
template <class T>
std::vector<T> ReadTable(std::string_view path) {
    auto records = Engine::Json::Read<std::vector<T>>(GameData::GetTextContent(path, GameData::ENCRIPTED));
    if (!records || records->empty())
        ReportBadTable(path, !records);
    return std::move(records).value_or(std::vector<T>{});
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
