#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Texts by key that outlast the program once they are flushed. A subclass says where they go.
class StoredSettings {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;
    // How much of a guarded text could be trusted when the settings were opened.
    enum class Trust {
        Whole,    // as it was stored, or never stored at all
        Restored, // it was damaged, and the previous copy's is in use
        Damaged,  // neither copy was whole, and the text in use is what was left
    };
    enum class Copy { Current, Previous };
    // The key under which a guarded text has its check.
    static std::string CheckKey(std::string_view key) { return std::string(key) + ".sha256"; }

    virtual ~StoredSettings() = default;

    bool HasKey(std::string_view key) const { return mEntries.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view text);
    void DeleteKey(std::string_view key);

    // Stores what has changed. After a failure the changes stay due, so the next flush tries again.
    bool Flush();

    // From now on the key's text has a check beside it. The text is trusted only when it is not empty, matches its
    // check and is `readable`; one stored without a check needs only the last two. An untrusted text is replaced,
    // whole, by the previous copy's where that is trusted, the other keys staying as they are; otherwise the damaged
    // copies are kept aside and what is left of the text stays.
    Trust Guard(std::string_view key, const std::function<bool(std::string_view)>& readable);
    // Where copies that could not be trusted were kept since the settings were opened.
    const std::vector<std::string>& KeptAside() const { return mKeptAside; }

protected:
    // Takes what was found in storage, and forgets any changes. `fromPrevious` says that the current copy could not be
    // read and these are the previous one's.
    void Adopt(Entries entries, Entries previous = {}, bool fromPrevious = false);
    void AddKeptAside(std::string place) { mKeptAside.push_back(std::move(place)); }
    virtual bool Store(const Entries& entries) = 0;
    // Moves a copy where no flush overwrites it, and says where; empty when there is no such copy. A current copy that
    // was moved is never rotated over the previous one.
    virtual std::string SetAside(Copy copy) = 0;

private:
    bool IsTrusted(const Entries& entries, std::string_view key,
                   const std::function<bool(std::string_view)>& readable) const;
    void KeepAside(Copy copy);

    Entries mEntries;
    Entries mPrevious;
    std::set<std::string, std::less<>> mGuarded;
    std::vector<std::string> mKeptAside;
    bool mFromPrevious = false;
    bool mChanged = false;
};

} // namespace Engine
