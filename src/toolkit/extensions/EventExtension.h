#pragma once

#include <functional>
#include <utility>

namespace Utilities {
inline namespace EventExtension {

// Calls a callback if it is set. The call goes to a copy, so the callback may replace or clear itself.
template <class... Params, class... Args>
void Raise(std::function<void(Params...)> action, Args&&... args) {
    if (action)
        action(std::forward<Args>(args)...);
}

} // namespace EventExtension
} // namespace Utilities
