#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Lumafen {

// A quantity that outgrows an integer: a float of at most twelve integer digits times a power of ten. It carries about
// seven significant digits. The named operations change the number and return it; the operators make a new one.
class BigNumberAlpha {
public:
    static constexpr int MAX_READ_LENGTH = 12;
    static constexpr float MAX_READ_VALUE = 999999999999.0f;

    BigNumberAlpha() = default;
    explicit BigNumberAlpha(int value) : BigNumberAlpha(static_cast<float>(value)) {}
    explicit BigNumberAlpha(std::int64_t value) : BigNumberAlpha(static_cast<float>(value)) {}
    explicit BigNumberAlpha(float value) : BigNumberAlpha(value, 0) {}
    explicit BigNumberAlpha(double value);
    BigNumberAlpha(float mantissa, int power);
    BigNumberAlpha(float value, std::string_view unit);
    // Digits, perhaps with decimals and an exponent after "E". Anything else is logged and reads as zero.
    explicit BigNumberAlpha(std::string_view text);

    template <class T>
    static BigNumberAlpha Create(const T& value) {
        return BigNumberAlpha(value);
    }
    static BigNumberAlpha Zero() { return {}; }
    static BigNumberAlpha One() { return Create(1); }
    static BigNumberAlpha Two() { return Create(2); }
    static BigNumberAlpha Ten() { return Create(10); }
    static BigNumberAlpha OneHundred() { return Create(100); }
    // That many times ten to the tenth.
    static BigNumberAlpha AA(int count);
    // Reads a short text, such as "1.5K".
    static BigNumberAlpha ToBigNumber(std::string_view text);

    BigNumberAlpha& Add(const BigNumberAlpha& other);
    BigNumberAlpha& Add(float value) { return Add(Create(value)); }
    BigNumberAlpha& Subtract(const BigNumberAlpha& other);
    BigNumberAlpha& Subtract(float value) { return Subtract(Create(value)); }
    BigNumberAlpha& Multiply(const BigNumberAlpha& other);
    BigNumberAlpha& Multiply(float value) { return Multiply(Create(value)); }
    // Dividing by zero is logged and changes nothing. A divisor that can be changed is normalised anew, which may move
    // its last digit.
    BigNumberAlpha& Divide(BigNumberAlpha& divisor);
    BigNumberAlpha& Divide(const BigNumberAlpha& divisor);
    BigNumberAlpha& Divide(float value) { return Divide(Create(value)); }
    BigNumberAlpha& Pow(float exponent);
    BigNumberAlpha& Sqrt();
    BigNumberAlpha& Clear() { return *this = {}; }
    // Normalises: the power becomes as small as the mantissa allows.
    BigNumberAlpha& ConvertMaximum();
    BigNumberAlpha& UpdateValueLength();
    BigNumberAlpha Mod(const BigNumberAlpha& divisor) const;

    // Like the normalisation, but in one step, and leaving a negative power and the length as they are.
    static void ConvertMaximum(BigNumberAlpha& number);
    static BigNumberAlpha Max(const BigNumberAlpha& a, const BigNumberAlpha& b) { return a.GreaterThan(b) ? a : b; }
    static BigNumberAlpha Random(const BigNumberAlpha& a, const BigNumberAlpha& b);
    static BigNumberAlpha Sqrt(BigNumberAlpha number) { return number.Sqrt(); }
    static BigNumberAlpha Pow(BigNumberAlpha number, float exponent) { return number.Pow(exponent); }
    static BigNumberAlpha Pow(float value, float exponent) { return Create(value).Pow(exponent); }
    static BigNumberAlpha Lg(const BigNumberAlpha& number, float base);
    static int GetPowFromUnit(std::string_view unit);
    // The count of integer digits: 1 for zero, and 0 or less below one.
    static int GetLength(double value);

    // 1, 0 or -1.
    int CompareTo(const BigNumberAlpha& other) const;
    // Against 0, anything from zero up to one counts as equal: less than a hit point is none.
    int CompareTo(float value) const;
    bool GreaterThan(const BigNumberAlpha& other) const { return CompareTo(other) > 0; }
    bool HasValue() const { return readableValue > 0; }
    int Length() const { return pow + valueLength; }
    bool operator==(const BigNumberAlpha&) const = default;

    // A number that does not fit is logged and gives the type's nearest value.
    int ToInt() const;
    std::int64_t ToLong() const;
    float ToFloat() const;

    // Every digit, as the number is stored.
    std::string GetString(bool stripDecimal = true) const;
    // Three digits and a unit, as the number is shown: "1.23K", "45.6M", "789AA".
    std::string GetKKKString() const;
    std::string GetKKKUnit() const;
    std::string GetNotationString() const;

    float readableValue = 0;
    int pow = 0;
    int valueLength = 1;

private:
    // The mantissa with one integer digit.
    float Leading() const;
};

// clang-format off
inline BigNumberAlpha operator+(BigNumberAlpha a, const BigNumberAlpha& b) { return a.Add(b); }
inline BigNumberAlpha operator+(BigNumberAlpha a, float b) { return a.Add(b); }
inline BigNumberAlpha operator+(float a, BigNumberAlpha b) { return b.Add(a); }
inline BigNumberAlpha operator-(BigNumberAlpha a, const BigNumberAlpha& b) { return a.Subtract(b); }
inline BigNumberAlpha operator-(BigNumberAlpha a, float b) { return a.Subtract(b); }
inline BigNumberAlpha operator-(float a, const BigNumberAlpha& b) { return BigNumberAlpha(a).Subtract(b); }
inline BigNumberAlpha operator*(BigNumberAlpha a, const BigNumberAlpha& b) { return a.Multiply(b); }
inline BigNumberAlpha operator*(BigNumberAlpha a, float b) { return a.Multiply(b); }
inline BigNumberAlpha operator*(float a, BigNumberAlpha b) { return b.Multiply(a); }
inline BigNumberAlpha operator/(BigNumberAlpha a, BigNumberAlpha& b) { return a.Divide(b); }
inline BigNumberAlpha operator/(BigNumberAlpha a, const BigNumberAlpha& b) { return a.Divide(b); }
inline BigNumberAlpha operator/(BigNumberAlpha a, float b) { return a.Divide(b); }
inline BigNumberAlpha operator/(float a, BigNumberAlpha& b) { return BigNumberAlpha(a).Divide(b); }
inline BigNumberAlpha operator/(float a, const BigNumberAlpha& b) { return BigNumberAlpha(a).Divide(b); }
inline BigNumberAlpha operator%(const BigNumberAlpha& a, const BigNumberAlpha& b) { return a.Mod(b); }
inline BigNumberAlpha operator%(const BigNumberAlpha& a, float b) { return a.Mod(BigNumberAlpha(b)); }
// clang-format on

namespace BigNumberAlphaExtension {

inline BigNumberAlpha ToBigNumber(float value) {
    return BigNumberAlpha(value);
}

} // namespace BigNumberAlphaExtension
} // namespace Lumafen
