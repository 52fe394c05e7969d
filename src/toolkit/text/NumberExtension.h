#pragma once

#include <string>
#include <string_view>

// Short texts for long numbers.
namespace Utilities::NumberExtension {

// At most `maxNum` digits and a unit: K, M, B, T, then AA, BB and so on. "1234567" gives "1.23M".
std::string ToKKKNumber(std::string_view digits, int maxNum = 3);
std::string ToKKKNumber(float value, int maxNum = 3);
// Four digits before the point and a power of ten: "123456789" gives "1234.56E+05".
std::string ToNotation(std::string_view number, int lenAfterDot = 2);

// How many digits stand before the point.
int GetLength(float number);
std::string RemoveDecimalPart(std::string_view number);
// Halves go to the even neighbour.
float Round(float value, int decimals);

} // namespace Utilities::NumberExtension
