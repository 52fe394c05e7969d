#pragma once

#include "core/data/FunData.h"
#include "core/numbers/ProtectedFloat.h"

namespace Lumafen {

// A persistent number with four decimals, masked in memory and in the save. Setting it always marks it changed.
class ProtectedFloatData : public FunData {
public:
    explicit ProtectedFloatData(int id, float defaultValue = 0);
    static std::unique_ptr<ProtectedFloatData> create(int id, float defaultValue = 0);

    float getValue() const { return mProtectedFloat.getValue(); }
    ProtectedFloatData& setValue(float value);
    ProtectedFloatData& addValue(float amount) { return setValue(getValue() + amount); }
    // A new value with the same id, default and key, which holds the default.
    std::unique_ptr<ProtectedFloatData> copy() const;

    void loadFromString(std::string_view text) override;
    std::optional<std::string> getSaveString() const override { return mProtectedFloat.getSaveString(); }
    void resetData() override { setValue(mDefaulValue); }

private:
    ProtectedFloat mProtectedFloat;
    float mDefaulValue;
};

} // namespace Lumafen
