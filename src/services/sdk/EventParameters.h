#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Pellbolt {

// One parameter of an analytics event. Both back ends take numbers at their widest.
struct EventParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    bool operator==(const EventParameter&) const = default;

    std::string name;
    Value value;
};

using EventParameters = std::vector<EventParameter>;

template <class T>
EventParameters MakeParameters(const std::string& name, const T& value) {
    if constexpr (std::integral<T>)
        return {{name, std::int64_t{value}}};
    else if constexpr (std::floating_point<T>)
        return {{name, double{value}}};
    else
        return {{name, std::string(value)}};
}

// A name without a value is left out, and so is a value without a name.
template <class T>
EventParameters MakeParameters(const std::vector<std::string>& names, const std::vector<T>& values) {
    EventParameters parameters;
    for (std::size_t i = 0; i < std::min(names.size(), values.size()); ++i)
        parameters.push_back(MakeParameters(names[i], values[i]).front());
    return parameters;
}

} // namespace Pellbolt
