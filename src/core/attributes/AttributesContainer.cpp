/*
 * Looks up stats by id with a linear search, in which the first match wins, and lists them as
 * text.
 */
#include "core/attributes/AttributesContainer.h"

#include "core/numbers/NumberText.h"

#include <fmt/format.h>

#include <algorithm>

namespace Lumafen {

float AttributesContainer::GetAttributeValue(int id, int level) const {
    const BaseAttribute* attribute = Find(id);
    return attribute ? attribute->GetValue(level) : 0;
}

std::string AttributesContainer::LogValues() const {
    std::string text;
    // Entries are joined by a slash, as in Id:1, Value:a/Id:2, Value:b, and show the base value
    // without any growth by level.
    for (const auto& each : attributes)
        text +=
            fmt::format("{}Id:{}, Value:{}", text.empty() ? "" : "/", each->id(), NumberText::General(each->value()));
    return text;
}

BaseAttribute* AttributesContainer::Find(int id) const {
    const auto found = std::ranges::find(attributes, id, &BaseAttribute::id);
    return found == attributes.end() ? nullptr : found->get();
}

} // namespace Lumafen
