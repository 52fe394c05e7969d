/*
 * Holds one value and routes loading and resetting through setValue, so that both mark a change
 * only when the value differs.
 */
#include "core/data/PlainData.h"

#include "core/data/ValueText.h"

namespace Lumafen {

template <class T>
PlainData<T>& PlainData<T>::setValue(T value) {
    if (value != mValue) {
        mValue = std::move(value);
        setDataChanged(true);
    }
    return *this;
}

template <class T>
void PlainData<T>::loadFromString(std::string_view text) {
    // Text that cannot be read leaves the current value in place.
    if (std::optional<T> value = ValueText::Read<T>(text))
        setValue(std::move(*value));
    else
        reportUnreadable();
}

template <class T>
std::optional<std::string> PlainData<T>::getSaveString() const {
    return ValueText::Write(mValue);
}

template <class T>
void PlainData<T>::resetData() {
    setValue(mDefaultValue);
}

template class PlainData<float>;
template class PlainData<bool>;
template class PlainData<std::string>;

} // namespace Lumafen
