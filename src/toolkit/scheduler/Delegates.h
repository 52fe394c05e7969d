#pragma once

#include <functional>

namespace Utilities {

using ConditionalDelegate = std::function<bool()>;
using VoidDelegate = std::function<void()>;
using IntDelegate = std::function<void(int)>;
using BoolDelegate = std::function<void(bool)>;
using FloatDelegate = std::function<void(float)>;

} // namespace Utilities
