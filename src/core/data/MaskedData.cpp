/*
 * Holds an integer behind a mask: setValue is the one path that marks a change, used by addValue
 * and resetData, while loading writes to the number directly.
 */
#include "core/data/MaskedData.h"

namespace Lumafen {

template <class T>
MaskedData<T>& MaskedData<T>::setValue(T value) {
    if (value != getValue()) {
        seedValue(value);
        setDataChanged(true);
    }
    return *this;
}

template <class T>
MaskedData<T>& MaskedData<T>::addValue(T amount) {
    // The sum is made on a copy, since setValue compares it with the old value: adding to mValue
    // itself would leave no difference to mark.
    ProtectedNumber<T> sum = mValue;
    return setValue(sum.addValue(amount).getValue());
}

template <class T>
void MaskedData<T>::loadFromString(std::string_view text) {
    if (!mValue.loadFromString(text))
        reportUnreadable();
}

template <class T>
std::optional<std::string> MaskedData<T>::getSaveString() const {
    return mValue.getSaveString();
}

template <class T>
void MaskedData<T>::resetData() {
    setValue(mDefaultValue.getValue());
}

template class MaskedData<int>;
template class MaskedData<std::int64_t>;

} // namespace Lumafen
