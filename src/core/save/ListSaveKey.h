#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class JsonFields;
}

namespace Lumafen {

// One stored key and its text. The fields are named as in the legacy form of the save.
struct SaveKey {
    SaveKey& init(std::string_view key, std::string_view text);
    bool isSameKey(std::string_view key) const { return a == key; }
    const std::string& getKey() const { return a; }
    const std::string& getValue() const { return b; }
    void setValue(std::string_view text) { b = text; }

    void Fields(Engine::JsonFields& field);

    std::string a;
    std::string b;
};

// The pairs of a save, in the order in which they were first stored.
struct ListSaveKey {
    void setString(std::string_view key, std::string_view text);
    std::string getString(std::string_view key, std::string_view fallback) const;
    void clearAll() { data.clear(); }
    // "key,text,key,text"
    std::string formatContent() const;

    void Fields(Engine::JsonFields& field);

    std::vector<SaveKey> data;
};

} // namespace Lumafen
