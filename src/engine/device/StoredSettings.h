#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

// Texts by key that outlast the program once they are flushed. A subclass says where they go.
class StoredSettings {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    virtual ~StoredSettings() = default;

    bool HasKey(std::string_view key) const { return mEntries.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view text);
    void DeleteKey(std::string_view key);

    // Stores what has changed. After a failure the changes stay due, so the next flush tries again.
    bool Flush();

protected:
    // Takes what was found in storage, and forgets any changes.
    void Adopt(Entries entries);
    virtual bool Store(const Entries& entries) = 0;

private:
    Entries mEntries;
    bool mChanged = false;
};

} // namespace Engine
