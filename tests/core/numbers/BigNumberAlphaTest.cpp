/*
 * Pins down a number kept as a float mantissa, readableValue, times ten to the power pow, with
 * valueLength as the mantissa's length in digits. Results are compared as these three parts or
 * through the short text, whose units run K, M, B, T, AA, BB up to ZZ and then AAA. A float holds
 * about seven digits, so many expected values are those of float steps and not exact decimals.
 */
#include "core/numbers/BigNumberAlpha.h"

#include "support/WorldTest.h"

#include <climits>

using namespace Lumafen;
using Big = BigNumberAlpha;

namespace {

using BigNumberTest = WorldTest;

using Triple = std::tuple<float, int, int>;

Triple Parts(const Big& number) {
    return {number.readableValue, number.pow, number.valueLength};
}

struct TextCase {
    Big number;
    const char* text;
};

TEST_F(BigNumberTest, ShortText) {
    // Halves go to the even digit: 1125 gives 1.12K and 1375 gives 1.38K. The unit is chosen
    // before rounding, so 999999 stays in K, and 1e12f, really 999999995904, stays in B. AA is
    // 10^15 and each later pair three powers more, which puts ZZ at 10^90.
    const TextCase cases[] = {
        {Big(), "0"},           {Big(-0.4f), "0"},       {Big(2.5f), "2"},        {Big(999), "999"},
        {Big(999.5f), "1000"},  {Big(1000), "1K"},       {Big(1125), "1.12K"},    {Big(1375), "1.38K"},
        {Big(1234), "1.23K"},   {Big(1500), "1.5K"},     {Big(12345), "12.3K"},   {Big(100500), "100K"},
        {Big(999999), "1000K"}, {Big(1234567), "1.23M"}, {Big(1999999), "2M"},    {Big(123456789), "123M"},
        {Big(1e12f), "1000B"},  {Big(2e12), "2T"},       {Big(1e16f), "10AA"},    {Big(5e20), "500BB"},
        {Big(-1500), "-1K"},    {Big(2, 90), "2ZZ"},     {Big(2, "aaa"), "2AAA"}, {Big(2e93), "2AAA"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number.GetKKKString(), text);
}

TEST_F(BigNumberTest, FullTextHasSevenDigits) {
    // Numbers in the thousands and above are brought to seven digits first, then rounded with
    // halves away from zero: 1234.4998 becomes 1234.500 and then 1235. The small 2.5 still goes to
    // the even 2.
    const TextCase stripped[] = {{Big(2.5f), "2"},
                                 {Big(7.5f), "8"},
                                 {Big(1234.5f), "1235"},
                                 {Big(1234.4998f), "1235"},
                                 {Big(1234566.5f), "1234567"},
                                 {Big(12345665), "12345670"},
                                 {Big(-12345678), "-12345680"},
                                 {Big(123456790528.0f, 3), "123456800000000"}};
    for (const auto& [number, text] : stripped) {
        EXPECT_EQ(number.GetString(true), text);
        EXPECT_EQ(Big::Create(text).GetString(true), text);
    }
    const TextCase decimal[] = {{Big(0.125f), "0.12"}, {Big(12345.67f), "12345.67"}, {Big(12345678), "12345680"}};
    for (const auto& [number, text] : decimal)
        EXPECT_EQ(number.GetString(false), text);
    EXPECT_EQ(Big(123456).GetNotationString(), "123.46E+3");
    EXPECT_EQ(Big(1.5f, 20).GetNotationString(), "1.5E+20");
}

TEST_F(BigNumberTest, NormalisesInFloatSteps) {
    EXPECT_EQ(Parts(Big(1e12f)), Triple(999999995904.0f, 0, 12));
    // The mantissa is kept to twelve digits, so the seventeen of 10^16 take five steps of ten,
    // counted in pow.
    EXPECT_EQ(Parts(Big(1e16f)), Triple(100000006144.0f, 5, 12));
    EXPECT_EQ(Parts(Big("123456800000000")), Triple(123456800000.0f, 3, 12));
    // A negative power is folded into the mantissa: 0.05 has pow 0 and length -1.
    EXPECT_EQ(Parts(Big(5, -2)), Triple(5 * 0.01f, 0, -1));
    EXPECT_EQ(Parts(Big(0, 9)), Triple(0, 0, 1));
    for (float power = 1; power < 1e12f; power *= 10)
        for (const float value : {std::nextafter(power, 0.0f), power, std::nextafter(power, 1e13f)})
            EXPECT_EQ(Big(value).valueLength, Big::GetLength(value)) << value;
}

TEST_F(BigNumberTest, Arithmetic) {
    // The unit FF is 10^30. Adding 5 * 10^29 shows in the second digit, while adding 1 is lost.
    const Big huge(3, 30);
    const TextCase cases[] = {{huge + Big(5, 29), "3.5FF"},
                              {Big(5, 29) + huge, "3.5FF"},
                              {huge + 1, "3FF"},
                              {huge - huge, "0"},
                              {Big() - Big(3.5f, 30), "-3FF"},
                              {huge * huge, "9PP"},
                              {huge * 500, "1.5GG"},
                              {Big(500) * huge, "1.5GG"},
                              {huge * 0, "0"},
                              {huge / Big(2, 27), "1.5K"},
                              {10 / Big(2), "5"},
                              {Big(17) % 4, "1"},
                              {Big::Pow(2, 100), "1.27FF"},
                              {Big::Pow(-2, 3), "-8"},
                              {Big::Pow(0.25f, -1.5f), "8"},
                              {Big::AA(3), "30B"},
                              {Big::Sqrt(Big(4, 20)), "20B"},
                              {Big::Lg(Big(1, 30), 10), "30"},
                              {Big::ToBigNumber("1.5k"), "1.5K"},
                              {Big::ToBigNumber("12.3bb"), "12.3BB"},
                              {Big("2.5E+4"), "25K"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number.GetKKKString(), text);
    EXPECT_THAT(mErrors, testing::IsEmpty());
    EXPECT_EQ(huge / 0, huge);
    EXPECT_THAT(mErrors, testing::ElementsAre("Could not divide to Zero!"));
}

// Far below a number's last digit, a sum is the larger number as it was, in either order and with either sign; a
// mantissa out of range is never taken for small.
TEST_F(BigNumberTest, AddingFarBelowTheLastDigit) {
    for (const int apart : {9, 12, 13, 40, 100, 5000}) {
        // Scaling the mantissa of large up to twelve digits uses eleven powers, which leaves pow
        // equal to apart. Even at 9, small is some eleven powers below large, beyond what a float
        // can hold.
        const Big small(987654321), large(-1.2345678f, apart + 11);
        ASSERT_EQ(large.pow, apart) << apart;
        EXPECT_EQ(Parts(Big(large).Add(small)), Parts(large)) << apart;
        EXPECT_EQ(Parts(Big(small).Add(large)), Parts(large)) << apart;
        EXPECT_EQ(Parts(Big(large).Subtract(small)), Parts(large)) << apart;
        EXPECT_EQ(Parts(Big(-987654321) - large), Parts(Big(1.2345678f, apart + 11))) << apart;
    }
    Big unscaled;
    // Set directly and so not normalised. 3 * 10^38 is 1.5 percent of 2 * 10^40 and must show in
    // the sum, however far apart the two pow fields are.
    unscaled.readableValue = 3e38f;
    const Big large(2, 40);
    EXPECT_EQ((large + unscaled).CompareTo(large), 1);
    EXPECT_EQ((unscaled + large).CompareTo(large), 1);
}

TEST_F(BigNumberTest, Order) {
    const Big rising[] = {Big(-2, 30), Big(-2, 20), Big(-5), Big(), Big(0.5f), Big(7), Big(2, 20), Big(3, 20)};
    for (const Big& a : rising)
        for (const Big& b : rising)
            EXPECT_EQ(a.CompareTo(b), (&a > &b) - (&a < &b));
    // Against a plain 0, 0.5 counts as equal, though the list above puts it over Big(); -0.5 stays
    // below.
    EXPECT_EQ(Big(0.5f).CompareTo(0), 0);
    EXPECT_EQ(Big(1).CompareTo(0), 1);
    EXPECT_EQ(Big(-0.5f).CompareTo(0), -1);
    EXPECT_EQ(Big(2, 20).CompareTo(3e20f), -1);
}

TEST_F(BigNumberTest, ConversionsSaturateBySign) {
    EXPECT_EQ(Big(-7.9f).ToInt(), -7);
    // 2147483648 is the float nearest to INT_MAX, so it saturates without an error, unlike 3e9
    // below.
    EXPECT_EQ(Big(2147483648.0f).ToInt(), INT_MAX);
    EXPECT_EQ(Big(2, 15).ToLong(), 2'000'000'000'000'000);
    EXPECT_EQ(Big(2, 30).ToFloat(), 2e30f);
    EXPECT_THAT(mErrors, testing::IsEmpty());

    EXPECT_EQ(Big(3e9f).ToInt(), INT_MAX);
    EXPECT_EQ(Big(-3e9f).ToInt(), INT_MIN);
    EXPECT_EQ(Big(2, 15).ToInt(), INT_MAX);
    EXPECT_EQ(Big(-2, 30).ToLong(), LLONG_MIN);
    EXPECT_EQ(Big(2, 60).ToFloat(), std::numeric_limits<float>::max());
    EXPECT_THAT(mErrors, testing::SizeIs(5));
}

TEST_F(BigNumberTest, BadInputIsLoggedAndNeverHangs) {
    for (const char* text : {"inf", "nan", "12x", "1,5", "abcdefghijklmnop", "1234567890123x"}) {
        ClearLog();
        EXPECT_EQ(Big(text), Big()) << text;
        EXPECT_TRUE(Logged("Could not convert value")) << text;
    }
    EXPECT_EQ(Big(NAN), Big());
    // Dividing infinity by ten leaves infinity, so scaling it into range step by step could not
    // end.
    EXPECT_TRUE(Big(INFINITY).GreaterThan(Big(1, 38)));
    // Thirteen digits need one step down, which takes the power past INT_MAX, and the product adds
    // two such powers; neither may wrap to a negative one.
    EXPECT_TRUE((Big("1234567890123E2147483647") * Big("1E2147483647")).GreaterThan(Big(1, 999)));
}

} // namespace
