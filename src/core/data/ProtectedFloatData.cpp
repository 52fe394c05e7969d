/*
 * Wraps a masked float as persistent data and leaves its text form to ProtectedFloat.
 */
#include "core/data/ProtectedFloatData.h"

namespace Lumafen {

ProtectedFloatData::ProtectedFloatData(int id, float defaultValue) : FunData(id), mDefaulValue(defaultValue) {
    // Set directly and not through this class's setValue, so that building the object marks no
    // change.
    mProtectedFloat.setValue(defaultValue);
}

std::unique_ptr<ProtectedFloatData> ProtectedFloatData::create(int id, float defaultValue) {
    return std::make_unique<ProtectedFloatData>(id, defaultValue);
}

ProtectedFloatData& ProtectedFloatData::setValue(float value) {
    mProtectedFloat.setValue(value);
    setDataChanged(true);
    return *this;
}

std::unique_ptr<ProtectedFloatData> ProtectedFloatData::copy() const {
    auto twin = create(getId(), mDefaulValue);
    // The constructor takes no key, so it has to be handed over separately.
    twin->setKey(getKey());
    return twin;
}

void ProtectedFloatData::loadFromString(std::string_view text) {
    if (!mProtectedFloat.loadFromString(text))
        reportUnreadable();
}

} // namespace Lumafen
