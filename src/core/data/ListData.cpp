/*
 * Keeps a growable list of values and turns it into comma-separated text and back. Edits mark the
 * data changed, while loading swaps in the parsed elements without doing so. Reads outside the
 * list give the default element instead of failing.
 */
#include "core/data/ListData.h"

#include "core/data/ValueText.h"

#include <algorithm>

namespace Lumafen {

template <class T>
int ListData<T>::getIndexOf(const T& value) const {
    const auto found = std::ranges::find(mValueList, value);
    return found == mValueList.end() ? -1 : static_cast<int>(found - mValueList.begin());
}

template <class T>
T ListData<T>::getValueAt(int index) const {
    return index >= 0 && index < count() ? mValueList[index] : mDefaultValue;
}

template <class T>
bool ListData<T>::setValueAt(int index, T value) {
    if (index < 0)
        return false;
    // With 2 elements and index 4, the list grows to 5: elements 2 and 3 hold the default, and 4
    // is overwritten below.
    if (index >= count())
        mValueList.resize(index + 1, mDefaultValue);
    mValueList[index] = std::move(value);
    setDataChanged(true);
    return true;
}

template <class T>
ListData<T>& ListData<T>::addValue(T value) {
    // The index just past the end makes setValueAt grow the list by one.
    setValueAt(count(), std::move(value));
    return *this;
}

template <class T>
void ListData<T>::removeValueAt(int index) {
    if (index < 0 || index >= count())
        return;
    mValueList.erase(mValueList.begin() + index);
    setDataChanged(true);
}

// The value comes as a copy, so an element of this very list can be passed while the erase shifts
// the others.
template <class T>
void ListData<T>::removeValue(T value) {
    if (std::erase(mValueList, value) > 0)
        setDataChanged(true);
}

template <class T>
ListData<T>& ListData<T>::clearValue() {
    mValueList.clear();
    setDataChanged(true);
    return *this;
}

template <class T>
void ListData<T>::copy(const ListData& other) {
    mValueList = other.mValueList;
    setDataChanged(true);
}

template <class T>
void ListData<T>::deleteData() {
    mValueList.clear();
    FunData::deleteData();
}

template <class T>
void ListData<T>::loadFromString(std::string_view text) {
    // Elements gather here first, so that one unreadable part leaves the current list untouched.
    std::vector<T> values;
    for (const std::string_view part : NumberText::Split(text, ',')) {
        std::optional<T> value = parserValue(part);
        if (!value) {
            reportUnreadable();
            return;
        }
        values.push_back(std::move(*value));
    }
    mValueList = std::move(values);
}

template <class T>
std::optional<std::string> ListData<T>::getSaveString() const {
    std::string text;
    for (int i = 0; i < count(); ++i)
        text += (i > 0 ? "," : "") + ValueText::Write(mValueList[i]);
    return text;
}

template <class T>
void ListData<T>::resetData() {
    clearValue();
}

template <class T>
std::optional<T> ListData<T>::parserValue(std::string_view text) const {
    return ValueText::Read<T>(text);
}

// The bodies live in this file, so another element type needs its own line here to link.
template class ListData<int>;
template class ListData<std::int64_t>;
template class ListData<float>;
template class ListData<std::string>;

} // namespace Lumafen
