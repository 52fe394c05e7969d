/*
 * Does arithmetic on numbers far beyond a float's range, held as a float mantissa times a power of
 * ten. Operations work on mantissa and power separately and then pass through ConvertMaximum,
 * which restores the normal form: the power is not negative, and above 0 the mantissa is scaled to
 * between 10^11 and 10^12. Comparison relies on that form, since it looks at the powers first. The
 * cached digit count must follow the mantissa, because Leading divides by it.
 */
#include "core/numbers/BigNumberAlpha.h"

#include "core/debug/Debug.h"
#include "core/numbers/PowersOfTen.h"
#include "engine/math/Random.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <limits>

namespace Lumafen {
namespace {

// With a power above 0, the mantissa is at least this.
constexpr float MIN_SCALED_VALUE = BigNumberAlpha::MAX_READ_VALUE / 10;
// Far beyond any game, and low enough that powers can be added and digits written out.
constexpr int MAX_POWER = 1'000'000;

// The step by which dividing and raising keep a mantissa small.
constexpr int REDUCTION_POWER = 5;
constexpr float REDUCTION = 100000;

// Avoids a logarithm for values from 1 up. For 1000 the binary exponent is 9, and 9 * 1233 >> 12
// is 2, so the length starts at 3; since 1000 >= 10^3 it becomes 4.
int DigitCount(float magnitude) {
    if (magnitude < 1)
        return BigNumberAlpha::GetLength(magnitude);
    // The binary exponent times log10(2) is the decimal one, or one short of it.
    const int exponent = (std::bit_cast<int>(magnitude) >> 23) - 127;
    const int length = (exponent * 1233 >> 12) + 1;
    return length + (magnitude >= PowerOfTen<double>(length));
}

// Clamped before the cast, which would be undefined for a double beyond the int range.
int ToPower(double value) {
    return static_cast<int>(std::clamp<double>(value, -MAX_POWER, MAX_POWER));
}

void ReduceForDivision(BigNumberAlpha& number) {
    if (number.readableValue > BigNumberAlpha::MAX_READ_VALUE / REDUCTION) {
        number.readableValue /= REDUCTION;
        number.pow += REDUCTION_POWER;
    }
}

// A scaled mantissa is at least 10^11, where a float moves in steps of thousands, and the other is at most 10^12. More
// than twelve powers below, that brings less than 0.1, which changes nothing. Scaling it down first would only make a
// subnormal float, which is slow to compute with.
bool Outweighs(float larger, float smaller, int powersApart) {
    return powersApart > BigNumberAlpha::MAX_READ_LENGTH && std::abs(larger) >= MIN_SCALED_VALUE &&
           std::abs(smaller) <= BigNumberAlpha::MAX_READ_VALUE;
}

// A float that has overflowed stays huge: as zero it would make a price free.
[[gnu::cold]] float MadeFinite(float value) {
    Debug::LogError(fmt::format("Could not convert value {}", value));
    return std::isnan(value) ? 0 : std::copysign(std::numeric_limits<float>::max(), value);
}

} // namespace

BigNumberAlpha::BigNumberAlpha(float mantissa, int power) : readableValue(mantissa), pow(ToPower(power)) {
    ConvertMaximum();
}

// Keeps twelve digits before the point: 5e20 has 21, so the power is 9 and the mantissa 5e11.
// Powers past a float's range are computed as doubles.
BigNumberAlpha::BigNumberAlpha(double value) {
    pow = std::max(GetLength(value) - MAX_READ_LENGTH, 0);
    const bool isFloatPower = pow <= std::numeric_limits<float>::max_exponent10;
    readableValue = static_cast<float>(value / (isFloatPower ? PowerOfTen(pow) : std::pow(10.0, pow)));
    ConvertMaximum();
}

BigNumberAlpha BigNumberAlpha::AA(int count) {
    return Ten().Pow(10).Multiply(Create(count));
}

// For values below 1 the result falls to 0 and under: 0.5 gives 0 and 0.05 gives -1.
int BigNumberAlpha::GetLength(double value) {
    return value == 0 || !std::isfinite(value) ? 1 : static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
}

// Brings the mantissa to one digit before the point, so 2500 with a length of 4 gives 2.5.
float BigNumberAlpha::Leading() const {
    return readableValue / PowerOfTen(valueLength - 1);
}

// 2e13 with power 0 becomes 2e11 with power 2, and 5 with power 3 becomes 5000 with power 0. A
// negative power is folded into the mantissa, so 5000 with power -2 ends as 50.
BigNumberAlpha& BigNumberAlpha::ConvertMaximum() {
    float mantissa = std::isfinite(readableValue) ? readableValue : MadeFinite(readableValue);
    if (mantissa == 0)
        return Clear();
    int power = pow;
    for (; std::abs(mantissa) > MAX_READ_VALUE; ++power)
        mantissa /= 10;
    for (; std::abs(mantissa) < MIN_SCALED_VALUE && power > 0; --power)
        mantissa *= 10;
    readableValue = power < 0 ? mantissa * PowerOfTen(power) : mantissa;
    pow = std::clamp(power, 0, MAX_POWER);
    return UpdateValueLength();
}

// Unlike the member, this scales up in a single multiplication and does not touch `valueLength`.
void BigNumberAlpha::ConvertMaximum(BigNumberAlpha& number) {
    float& mantissa = number.readableValue;
    // Infinity divided by ten stays infinite, so without the finite test this loop would not end.
    for (; std::isfinite(mantissa) && std::abs(mantissa) > MAX_READ_VALUE; ++number.pow)
        mantissa /= 10;
    if (std::abs(mantissa) < MAX_READ_VALUE) {
        const int shift = std::min(MAX_READ_LENGTH - GetLength(mantissa), number.pow);
        mantissa *= PowerOfTen(shift);
        number.pow -= shift;
    }
}

BigNumberAlpha& BigNumberAlpha::UpdateValueLength() {
    valueLength = DigitCount(std::abs(readableValue));
    return *this;
}

// The number with the lower power is scaled down to the higher one. Adding 2e11 with power 1 to
// 5e11 with power 3 adds 2e9 and gives 5.02e11 with power 3.
BigNumberAlpha& BigNumberAlpha::Add(const BigNumberAlpha& other) {
    if (other.readableValue == 0)
        return *this;
    if (other.pow <= pow) {
        if (!Outweighs(readableValue, other.readableValue, pow - other.pow))
            readableValue += other.readableValue * PowerOfTen(other.pow - pow);
    } else if (Outweighs(other.readableValue, readableValue, other.pow - pow)) {
        readableValue = other.readableValue;
        pow = other.pow;
    } else {
        readableValue = readableValue * PowerOfTen(pow - other.pow) + other.readableValue;
        pow = other.pow;
    }
    return ConvertMaximum();
}

BigNumberAlpha& BigNumberAlpha::Subtract(const BigNumberAlpha& other) {
    BigNumberAlpha negated = other;
    negated.readableValue = -other.readableValue;
    return Add(negated);
}

// With unequal powers, the lower number is taken as its leading digits and a power of ten. For
// 3e11 with power 4 times 250, the mantissa is multiplied by 2.5 and the power grows by 2, giving
// 7.5e11 with power 6.
BigNumberAlpha& BigNumberAlpha::Multiply(const BigNumberAlpha& other) {
    if (other.readableValue == 0)
        return Clear();
    if (pow == other.pow) {
        readableValue *= other.readableValue;
        pow += other.pow;
    } else if (pow > other.pow) {
        readableValue *= other.Leading();
        pow += other.Length() - 1;
    } else {
        readableValue = Leading() * other.readableValue;
        pow = Length() - 1 + other.pow;
    }
    return ConvertMaximum();
}

// Rescales the divisor in place and normalises it again at the end, which is why the const
// overload passes a copy. Dividing by zero logs an error and leaves the number as it was.
BigNumberAlpha& BigNumberAlpha::Divide(BigNumberAlpha& divisor) {
    if (readableValue == 0)
        return *this;
    if (divisor.readableValue == 0) {
        Debug::LogError("Could not divide to Zero!");
        return *this;
    }
    ReduceForDivision(*this);
    ReduceForDivision(divisor);
    readableValue /= divisor.readableValue;
    pow -= divisor.pow;
    divisor.ConvertMaximum();
    return ConvertMaximum();
}

BigNumberAlpha& BigNumberAlpha::Divide(const BigNumberAlpha& divisor) {
    BigNumberAlpha copy = divisor;
    return Divide(copy);
}

// Splits the number into leading digits and a power of ten and raises each. For 200 cubed, the
// digits 2 become 16 while the exponent drops to 0.75, which gives 8; the power is 2 * 3 = 6, so
// the result is 8e6.
BigNumberAlpha& BigNumberAlpha::Pow(float exponent) {
    if (exponent == 0)
        return *this = One();
    if (exponent == 1 || readableValue == 0 || !std::isfinite(exponent))
        return *this;

    float rest = std::abs(exponent);
    const float whole = std::trunc(rest);
    // The rest works on the magnitude, and the sign returns only for an odd whole part of the
    // exponent.
    const bool isNegative = readableValue < 0 && std::fmod(whole, 2.0f) == 1;
    float mantissa = std::abs(Leading());
    int power = Length() - 1;
    if (mantissa == 1) {
        mantissa = 10;
        --power;
    }

    // The powers of ten that are gathered on the way, fractions too.
    float gathered = (rest - whole) * static_cast<float>(power);
    // Raising to the fourth power and quartering the exponent leaves the result unchanged. Each
    // tenth taken off the mantissa is worth 10^rest, so `rest` is added to the gathered powers.
    while (rest > 1) {
        mantissa = std::pow(mantissa, 4.0f);
        rest *= 0.25f;
        for (; mantissa > REDUCTION; mantissa /= 10)
            gathered += rest;
    }
    // The whole part of the gathered powers goes into `pow`, and the fraction is multiplied into
    // the mantissa.
    pow = ToPower(static_cast<double>(power) * whole + std::trunc(gathered));
    readableValue = std::pow(mantissa, rest) * std::pow(10.0f, gathered - std::trunc(gathered));
    ConvertMaximum();

    if (exponent < 0)
        *this = 1.0f / *this;
    if (isNegative)
        readableValue = -readableValue;
    return ConvertMaximum();
}

// An odd power lends one ten to the mantissa so that it halves evenly: 4e11 with power 3 becomes
// the root of 4e12, 2e6, with power 1. A negative number yields NaN, which ConvertMaximum logs and
// turns into zero.
BigNumberAlpha& BigNumberAlpha::Sqrt() {
    readableValue = std::sqrt(pow % 2 == 0 ? readableValue : readableValue * 10);
    pow /= 2;
    return ConvertMaximum();
}

// Multiplies the fraction of the quotient by the divisor: 7 and 3 give 2.333, then about 1. A
// quotient with a power above 0 has a mantissa too large for a float to hold a fraction, so the
// result is zero.
BigNumberAlpha BigNumberAlpha::Mod(const BigNumberAlpha& divisor) const {
    if (CompareTo(divisor) < 0)
        return *this;
    const float quotient = (*this / divisor).readableValue;
    return Create(quotient - std::trunc(quotient)) * divisor;
}

// The logarithm of the mantissa plus the power is the decimal logarithm, which is then converted
// to the base. Base 1 has a logarithm of 0 and would divide by it.
BigNumberAlpha BigNumberAlpha::Lg(const BigNumberAlpha& number, float base) {
    if (base == 1) {
        Debug::LogError("Infinity");
        return Zero();
    }
    return Create((std::log10(double{number.readableValue}) + number.pow) / std::log10(double{base}));
}

BigNumberAlpha BigNumberAlpha::Random(const BigNumberAlpha& a, const BigNumberAlpha& b) {
    const BigNumberAlpha& low = a.GreaterThan(b) ? b : a;
    return low * Engine::Random::Default().Range(0.0f, (Max(a, b) / low).readableValue);
}

int BigNumberAlpha::CompareTo(const BigNumberAlpha& other) const {
    if (pow == other.pow)
        return (readableValue > other.readableValue) - (readableValue < other.readableValue);
    // The higher power is further from zero, so its sign decides.
    const bool isGreater = pow > other.pow ? readableValue > 0 : other.readableValue < 0;
    return isGreater ? 1 : -1;
}

// Against zero, fractions count as zero: 0.5 gives 0, 1 gives 1 and -0.5 gives -1.
int BigNumberAlpha::CompareTo(float value) const {
    if (value == 0)
        return (readableValue >= 1) - (readableValue < 0);
    return CompareTo(Create(value));
}

} // namespace Lumafen
