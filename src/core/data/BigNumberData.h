#pragma once

#include "core/data/Values.h"
#include "core/numbers/BigNumberAlpha.h"

namespace Lumafen {

// A persistent big number, stored as its mantissa and its power.
class BigNumberData : public DataGroup {
public:
    using DataGroup::DataGroup;

    BigNumberAlpha GetValue() const { return {mReadable->getValue(), mPow->getValue()}; }
    void AddValue(const BigNumberAlpha& amount) { SetValue(GetValue() + amount); }
    void SetValue(const BigNumberAlpha& number) {
        mReadable->setValue(number.readableValue);
        mPow->setValue(number.pow);
    }

private:
    FloatData* mReadable = addData(FloatData::create(0));
    IntegerData* mPow = addData(IntegerData::create(1));
};

} // namespace Lumafen
