/*
 * Exercises the saved value types through their text form: load a text, change or read the value,
 * compare the text to be saved. The changed flag is checked along the way, as a save of the tree
 * goes by it. The protected numbers are also tried alone, for rounding and for which operators
 * alter an operand.
 */
#include "core/data/Values.h"

#include "core/data/ProtectedFloatData.h"
#include "support/WorldTest.h"

#include <climits>

using namespace Lumafen;
using testing::ElementsAre;

namespace {

using ValuesTest = WorldTest;

TEST_F(ValuesTest, AnIntegerKeepsItsMaskUntilItChanges) {
    IntegerData value(0, 9);
    // The value is the XOR of the two numbers, 300 ^ 297 = 5. Setting 5 again is no change, so the
    // pair stays as loaded; going to 9 and back to 5 ends in another pair.
    value.loadFromString("300,297");
    value.setValue(5);
    EXPECT_EQ(value.getSaveString(), "300,297");
    EXPECT_FALSE(value.isDataChanged());

    value.resetData();
    EXPECT_EQ(value.getValue(), 9);
    EXPECT_TRUE(value.isDataChanged());
    EXPECT_NE(value.setValue(5).getSaveString(), "300,297");
    EXPECT_EQ(value.setValue(INT_MAX).addValue(1).getValue(), INT_MIN);

    LongData wide(0);
    wide.loadFromString("300,-301");
    EXPECT_EQ(wide.getValue(), -1);
}

TEST_F(ValuesTest, PlainValuesAreMarkedByALoadThatDiffers) {
    BoolData flag(0);
    flag.loadFromString("0");
    EXPECT_FALSE(flag.isDataChanged());
    flag.loadFromString("2");
    EXPECT_TRUE(flag.isDataChanged());
    EXPECT_EQ(flag.getSaveString(), "1");

    for (const char* text : {"1.5", "0.25", "1E+10", "-1.234567E-05", "0.0001", "1234567"}) {
        FloatData number(0);
        number.loadFromString(text);
        EXPECT_EQ(number.getSaveString(), text);
    }
}

TEST_F(ValuesTest, AnUnreadableTextIsLoggedAndChangesNothing) {
    DataGroup group(0);
    group.addData(IntegerData::create(0, 4));
    group.addData(LongData::create(1, 4));
    group.addData(FloatData::create(2, 4));
    group.addData(BoolData::create(3, true));
    group.addData(ListIntegerData::create(4))->addValue(4);
    group.addData(ProtectedFloatData::create(5, 4));
    for (const auto& value : group.getChildDatas()) {
        // A text fails as a whole for all six types: a readable first part may not be stored. The
        // last number is beyond 64 bits.
        for (const char* text : {"x", "1,x", "nan", "1,2;x", "1,99999999999999999999"}) {
            ClearLog();
            const auto before = value->getSaveString();
            value->loadFromString(text);
            EXPECT_EQ(value->getSaveString(), before) << text;
            EXPECT_THAT(mErrors, testing::SizeIs(1)) << text;
        }
    }
}

TEST_F(ValuesTest, Lists) {
    ListIntegerData list(0, -1);
    list.loadFromString("7,7,3,7");
    list.removeValueAt(4);
    EXPECT_FALSE(list.setValueAt(-1, 0));
    EXPECT_FALSE(list.isDataChanged());
    // All the sevens go, leaving the 3; writing at index 3 then fills the gap with the default -1.
    list.removeValue(7);
    EXPECT_TRUE(list.isDataChanged());
    list.setValueAt(3, 8);
    EXPECT_EQ(list.getSaveString(), "3,-1,-1,8");
    EXPECT_EQ(list.getValueAt(4), -1);
    EXPECT_EQ(list.getIndexOf(8), 3);

    ListStringData texts(0);
    texts.loadFromString(",a,");
    EXPECT_THAT(texts.getValues(), ElementsAre("", "a", ""));
    EXPECT_EQ(texts.getSaveString(), ",a,");
}

TEST_F(ValuesTest, AProtectedFloatKeepsFourDecimalsAndItsSign) {
    for (const float number : {1.05f, -0.25f, -3.0001f, 1e9f}) {
        ProtectedFloatData read(0);
        read.loadFromString(*ProtectedFloatData(0, number).getSaveString());
        EXPECT_FLOAT_EQ(read.getValue(), number);
    }
    ProtectedFloat number;
    // At four decimals 0.99996 is 1.0000, so the fraction has to carry into the whole part.
    EXPECT_EQ(number.setValue(0.99996f).getValue(), 1);
    // The first pair is the whole part and the second the ten-thousandths: 0 ^ 1 = 1 and 0 ^ 500 =
    // 500, so 1.05.
    number.loadFromString("0,1;0,500");
    EXPECT_FLOAT_EQ(number.getValue(), 1.05f);
}

TEST_F(ValuesTest, ProtectedSumsWorkInPlaceAndProductsDoNot) {
    ProtectedInteger small(10);
    ProtectedLong large(5'000'000'000);
    // These sums change and return a protected operand, so small is 12 from here on, and large is
    // 5,000,000,012 after the next line. The operations after that leave both alone, as the last
    // line confirms.
    EXPECT_EQ(&(3 + small - 1), &small);
    EXPECT_EQ((large + small).getValue(), 5'000'000'012);
    EXPECT_EQ((small * 2).getValue(), 24);
    EXPECT_EQ((-25 / small).getValue(), -2);
    EXPECT_EQ((12 - large).getValue(), -5'000'000'000);
    EXPECT_EQ(small.getValue() + large.getValue(), 5'000'000'024);
}

} // namespace
