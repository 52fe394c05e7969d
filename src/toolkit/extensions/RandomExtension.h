#pragma once

#include "engine/math/Random.h"

#include <iterator>
#include <utility>

// Shuffles a vector or an array in place.
namespace Utilities::RandomExtension {

template <class List>
void Shuffle(List& list, Engine::Random& random = Engine::Random::Default()) {
    for (auto count = static_cast<int>(std::size(list)); count > 1; --count)
        std::swap(list[count - 1], list[random.Range(0, count)]);
}

} // namespace Utilities::RandomExtension
