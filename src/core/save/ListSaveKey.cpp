/*
 * Keeps the pairs in a plain vector and finds them by linear search, so storing a known key
 * replaces its text and leaves its place unchanged. Nothing is escaped when the pairs are joined,
 * so keys and texts must hold no comma.
 */
#include "core/save/ListSaveKey.h"

#include "engine/json/JsonFields.h"

#include <algorithm>

namespace Lumafen {

SaveKey& SaveKey::init(std::string_view key, std::string_view text) {
    a = key;
    b = text;
    return *this;
}

void SaveKey::Fields(Engine::JsonFields& field) {
    field("a", a)("b", b);
}

void ListSaveKey::setString(std::string_view key, std::string_view text) {
    if (const auto found = std::ranges::find(data, key, &SaveKey::a); found != data.end())
        found->setValue(text);
    else
        data.emplace_back().init(key, text);
}

std::string ListSaveKey::getString(std::string_view key, std::string_view fallback) const {
    const auto found = std::ranges::find(data, key, &SaveKey::a);
    return found == data.end() ? std::string(fallback) : found->getValue();
}

std::string ListSaveKey::formatContent() const {
    std::string text;
    // The pairs (k1, v1) and (k2, v2) give "k1,v1,k2,v2". So n pairs hold 2n - 1 commas.
    for (const SaveKey& pair : data)
        text.append(text.empty() ? "" : ",").append(pair.getKey()).append(",").append(pair.getValue());
    return text;
}

void ListSaveKey::Fields(Engine::JsonFields& field) {
    field("data", data);
}

} // namespace Lumafen
