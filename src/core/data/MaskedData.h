#pragma once

#include "core/data/FunData.h"
#include "core/numbers/ProtectedNumber.h"

namespace Lumafen {

// A persistent integer, which is masked in memory and in the save, and takes a new mask with every change.
template <class T>
class MaskedData : public FunData {
public:
    explicit MaskedData(int id, T defaultValue = 0) : FunData(id), mDefaultValue(defaultValue), mValue(defaultValue) {}

    T getValue() const { return mValue.getValue(); }
    MaskedData& setValue(T value);
    // Wraps around at the ends of the range.
    MaskedData& addValue(T amount);
    // Sets the value without marking a change.
    void seedValue(T value) { mValue = ProtectedNumber<T>(value); }

    void loadFromString(std::string_view text) override;
    std::optional<std::string> getSaveString() const override;
    void resetData() override;

private:
    ProtectedNumber<T> mDefaultValue;
    ProtectedNumber<T> mValue;
};

extern template class MaskedData<int>;
extern template class MaskedData<std::int64_t>;

class IntegerData : public MaskedData<int> {
public:
    using MaskedData::MaskedData;
    static std::unique_ptr<IntegerData> create(int id, int defaultValue = 0) {
        return std::make_unique<IntegerData>(id, defaultValue);
    }
};

class LongData : public MaskedData<std::int64_t> {
public:
    using MaskedData::MaskedData;
    static std::unique_ptr<LongData> create(int id, std::int64_t defaultValue = 0) {
        return std::make_unique<LongData>(id, defaultValue);
    }
};

} // namespace Lumafen
