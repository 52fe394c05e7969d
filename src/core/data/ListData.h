#pragma once

#include "core/data/FunData.h"

#include <vector>

namespace Lumafen {

// A persistent list, saved with commas between its elements. It starts empty; its default element is what lies outside
// it and what gaps are filled with.
template <class T>
class ListData : public FunData {
public:
    explicit ListData(int id, T defaultElement = {}) : FunData(id), mDefaultValue(std::move(defaultElement)) {}

    int count() const { return static_cast<int>(mValueList.size()); }
    // -1 for a value that is not in the list.
    int getIndexOf(const T& value) const;
    bool containValue(const T& value) const { return getIndexOf(value) >= 0; }
    T getValueAt(int index) const;
    // The list itself: whoever changes it must also mark it changed.
    std::vector<T>& getValues() { return mValueList; }
    const std::vector<T>& getValues() const { return mValueList; }

    // Grows the list to reach the index. False for a negative one.
    bool setValueAt(int index, T value);
    ListData& addValue(T value);
    void removeValueAt(int index);
    // Removes every element that equals it.
    void removeValue(T value);
    ListData& clearValue();
    void copy(const ListData& other);

    void deleteData() override;
    void loadFromString(std::string_view text) override;
    std::optional<std::string> getSaveString() const override;
    void resetData() override;

protected:
    virtual std::optional<T> parserValue(std::string_view text) const;

private:
    std::vector<T> mValueList;
    T mDefaultValue;
};

extern template class ListData<int>;
extern template class ListData<std::int64_t>;
extern template class ListData<float>;
extern template class ListData<std::string>;

class ListIntegerData : public ListData<int> {
public:
    using ListData::ListData;
    static std::unique_ptr<ListIntegerData> create(int id, int defaultElement = 0) {
        return std::make_unique<ListIntegerData>(id, defaultElement);
    }
};

class ListLongData : public ListData<std::int64_t> {
public:
    using ListData::ListData;
    static std::unique_ptr<ListLongData> create(int id, std::int64_t defaultElement = 0) {
        return std::make_unique<ListLongData>(id, defaultElement);
    }
};

class FloatArrayString : public ListData<float> {
public:
    using ListData::ListData;
    static std::unique_ptr<FloatArrayString> create(int id, float defaultElement = 0) {
        return std::make_unique<FloatArrayString>(id, defaultElement);
    }
};

// Its elements must hold no comma.
class ListStringData : public ListData<std::string> {
public:
    using ListData::ListData;
    static std::unique_ptr<ListStringData> create(int id, std::string defaultElement = {}) {
        return std::make_unique<ListStringData>(id, std::move(defaultElement));
    }
};

} // namespace Lumafen
