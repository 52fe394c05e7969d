/*
 * Stores an integer XORed with its mask and saves both together, since neither gives the value
 * alone. The members are defined here, so only the two types instantiated at the end can be used.
 */
#include "core/numbers/ProtectedNumber.h"

#include "core/math/MathUtils.h"
#include "core/numbers/NumberText.h"

#include <fmt/format.h>

namespace Lumafen {
namespace {

// The range starts above zero because a zero mask would store the value unchanged.
constexpr int LOWEST_MASK = 10;
constexpr int HIGHEST_MASK = 999;

} // namespace

template <class T>
int ProtectedNumber<T>::seedValue() {
    return MathUtils::random(LOWEST_MASK, HIGHEST_MASK);
}

template <class T>
ProtectedNumber<T>& ProtectedNumber<T>::setValue(T value) {
    mVirtualValue = setValue(value, mXorValue);
    return *this;
}

template <class T>
ProtectedNumber<T>& ProtectedNumber<T>::addValue(T amount) {
    // The sum is made unsigned because signed overflow is undefined.
    return setValue(static_cast<T>(static_cast<Unsigned>(getValue()) + static_cast<Unsigned>(amount)));
}

template <class T>
std::string ProtectedNumber<T>::getSaveString() const {
    // The value 5 under the mask 12 is saved as "12,9".
    return fmt::format("{},{}", mXorValue, mVirtualValue);
}

template <class T>
bool ProtectedNumber<T>::loadFromString(std::string_view text) {
    const std::vector<std::string_view> parts = NumberText::Split(text, ',');
    const std::optional<int> mask = NumberText::Parse<int>(parts.front());
    const std::optional<T> masked = NumberText::Parse<T>(parts.back());
    // Without a comma, front and back are the same piece, so the count must be checked too.
    // Nothing is assigned until both parts have parsed.
    if (parts.size() != 2 || !mask || !masked)
        return false;
    mXorValue = *mask;
    mVirtualValue = *masked;
    return true;
}

template class ProtectedNumber<int>;
template class ProtectedNumber<std::int64_t>;

} // namespace Lumafen
