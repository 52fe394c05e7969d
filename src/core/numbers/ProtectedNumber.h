#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Lumafen {

// An integer that is held under a random mask, so that searching the memory for its value finds nothing.
template <class T>
class ProtectedNumber {
public:
    explicit ProtectedNumber(T value = 0) : mXorValue(seedValue()), mVirtualValue(setValue(value, mXorValue)) {}
    static ProtectedNumber create() { return ProtectedNumber(); }

    // Draws a mask.
    static int seedValue();
    static T getValue(T masked, int mask) { return masked ^ mask; }
    static T setValue(T value, int mask) { return value ^ mask; }

    T getValue() const { return getValue(mVirtualValue, mXorValue); }
    T Value() const { return getValue(); }
    // Keeps the mask.
    ProtectedNumber& setValue(T value);
    // Wraps around at the ends of the range, as do the operators.
    ProtectedNumber& addValue(T amount);

    // The mask, a comma and the masked value.
    std::string getSaveString() const;
    // False, with nothing changed, for any other text.
    bool loadFromString(std::string_view text);

    // Adding to and subtracting from a protected number change it in place; the rest make a new one.
    ProtectedNumber& operator+(T amount) { return addValue(amount); }
    ProtectedNumber& operator-(T amount) { return addValue(Times(amount, -1)); }
    ProtectedNumber operator*(T factor) const { return ProtectedNumber(Times(getValue(), factor)); }
    ProtectedNumber operator/(T divisor) const { return ProtectedNumber(getValue() / divisor); }

    // clang-format off
    template <class U> ProtectedNumber& operator+(const ProtectedNumber<U>& other) { return *this + T{other.Value()}; }
    template <class U> ProtectedNumber& operator-(const ProtectedNumber<U>& other) { return *this - T{other.Value()}; }
    template <class U> ProtectedNumber operator*(const ProtectedNumber<U>& by) const { return *this * T{by.Value()}; }
    template <class U> ProtectedNumber operator/(const ProtectedNumber<U>& by) const { return *this / T{by.Value()}; }
    // clang-format on

    friend ProtectedNumber& operator+(T left, ProtectedNumber& right) { return right + left; }
    friend ProtectedNumber operator-(T left, const ProtectedNumber& right) { return ProtectedNumber(left) - right; }
    friend ProtectedNumber operator*(T left, const ProtectedNumber& right) { return right * left; }
    friend ProtectedNumber operator/(T left, const ProtectedNumber& right) { return ProtectedNumber(left) / right; }

private:
    using Unsigned = std::make_unsigned_t<T>;

    static T Times(T a, T b) { return static_cast<T>(static_cast<Unsigned>(a) * static_cast<Unsigned>(b)); }

    int mXorValue;
    T mVirtualValue;
};

using ProtectedInteger = ProtectedNumber<int>;
using ProtectedLong = ProtectedNumber<std::int64_t>;

} // namespace Lumafen
