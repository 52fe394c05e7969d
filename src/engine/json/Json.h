#pragma once

#include "engine/json/JsonFields.h"

#include <functional>
#include <optional>

// Records, and vectors of them, as JSON text. Unknown keys are ignored; a field that is missing or of the wrong kind
// keeps its default.
namespace Engine::Json {
namespace Detail {

using Visitor = std::function<bool(JsonFields&)>;

bool Read(std::string_view text, const Visitor& visit);
std::string Write(const Visitor& visit);

} // namespace Detail

// Nothing for a text that is not JSON, or is an array where a record is wanted or the reverse.
template <class T>
std::optional<T> Read(std::string_view text) {
    std::optional<T> value = T();
    if (!Detail::Read(text, [&](JsonFields& fields) { return fields.Visit(*value); }))
        value.reset();
    return value;
}

// Compact, with the fields in the order in which the record lists them.
template <class T>
std::string Write(const T& value) {
    // Fields serves both directions, so it is not const; writing changes nothing.
    return Detail::Write([&](JsonFields& fields) { return fields.Visit(const_cast<T&>(value)); });
}

} // namespace Engine::Json
