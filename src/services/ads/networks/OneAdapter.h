#pragma once

#include "engine/base/Shared.h"

#include <optional>

namespace Pellbolt {

// The world's one adapter of a network. The first call makes it, and the arguments of later calls count for nothing.
template <class Adapter, class... Args>
Adapter& OneAdapter(Args&... args) {
    auto& adapter = Engine::Shared<std::optional<Adapter>>();
    return adapter ? *adapter : adapter.emplace(args...);
}

} // namespace Pellbolt
