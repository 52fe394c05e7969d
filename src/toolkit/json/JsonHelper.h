#pragma once

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/json/Json.h"

// Tables and stored lists as bare JSON arrays of records. See JsonFields.h for what a record is.
namespace Utilities::JsonHelper {

// Nothing, with the record's name in the error log, for a text that is no such array.
template <class T>
std::optional<std::vector<T>> GetJsonList(std::string_view json) {
    auto list = Engine::Json::Read<std::vector<T>>(json);
    if (!list) {
        if constexpr (requires { typename T::element_type; })
            Engine::Log::Error(Engine::TypeName(typeid(typename T::element_type)));
        else
            Engine::Log::Error(Engine::TypeName(typeid(T)));
    }
    return list;
}

template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return Engine::Json::Write(list);
}

template <class T>
std::optional<std::vector<T>> GetJsonArray(std::string_view json) {
    return GetJsonList<T>(json);
}

template <class T>
std::string ArrayToJson(const std::vector<T>& array) {
    return ListToJson(array);
}

// One record; fails silently.
template <class T>
std::optional<T> parserJson(std::string_view json) {
    return Engine::Json::Read<T>(json);
}

} // namespace Utilities::JsonHelper
