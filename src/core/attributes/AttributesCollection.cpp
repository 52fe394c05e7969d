/*
 * Maps definition rows to and from named fields and finds a row by its id.
 */
#include "core/attributes/AttributesCollection.h"

#include "engine/json/JsonFields.h"

#include <algorithm>

namespace Lumafen {

void AttributeParse::Fields(Engine::JsonFields& field) {
    field("id", id)("value", value)("values", values)("valueString", valueString);
    field("unlock", unlock)("increase", increase)("max", max);
}

const AttributeParse* AttributesCollection::GetValue(int id) const {
    const auto found = std::ranges::find(Attributes, id, &AttributeParse::id);
    // The pointer leads into the Attributes vector, so it must not be kept across a change to that
    // vector.
    return found == Attributes.end() ? nullptr : &*found;
}

void AttributesCollection::Fields(Engine::JsonFields& field) {
    field("Attributes", Attributes);
}

} // namespace Lumafen
