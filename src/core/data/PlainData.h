#pragma once

#include "core/data/FunData.h"

namespace Lumafen {

// A persistent value that is held as it is. Whatever makes it different, loading too, marks it changed.
template <class T>
class PlainData : public FunData {
public:
    explicit PlainData(int id, T defaultValue = {})
        : FunData(id), mValue(defaultValue), mDefaultValue(std::move(defaultValue)) {}

    const T& getValue() const { return mValue; }
    PlainData& setValue(T value);

    void loadFromString(std::string_view text) override;
    std::optional<std::string> getSaveString() const override;
    void resetData() override;

private:
    T mValue;
    T mDefaultValue;
};

extern template class PlainData<float>;
extern template class PlainData<bool>;
extern template class PlainData<std::string>;

// Saved with seven significant digits.
class FloatData : public PlainData<float> {
public:
    using PlainData::PlainData;
    static std::unique_ptr<FloatData> create(int id, float defaultValue = 0) {
        return std::make_unique<FloatData>(id, defaultValue);
    }

    PlainData& addValue(float amount) { return setValue(getValue() + amount); }
};

class BoolData : public PlainData<bool> {
public:
    using PlainData::PlainData;
    static std::unique_ptr<BoolData> create(int id, bool defaultValue = false) {
        return std::make_unique<BoolData>(id, defaultValue);
    }
};

// One that is saved empty comes back as its default.
class StringData : public PlainData<std::string> {
public:
    using PlainData::PlainData;
    static std::unique_ptr<StringData> create(int id, std::string defaultValue = {}) {
        return std::make_unique<StringData>(id, std::move(defaultValue));
    }
};

} // namespace Lumafen
