#pragma once

#include "engine/json/Json.h"

namespace Utilities::ObjectCopier {

// A copy of a record that shares nothing with it, made by writing and reading its fields. Null for null.
template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
    static_assert(
        requires(Engine::JsonFields & field) { source->Fields(field); }, "The type must be serializable.");
    if (!source)
        return nullptr;
    return std::make_shared<T>(Engine::Json::Read<T>(Engine::Json::Write(*source)).value());
}

} // namespace Utilities::ObjectCopier
