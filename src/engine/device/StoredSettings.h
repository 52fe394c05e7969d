#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Texts by key that outlast the program once they are flushed. Storage holds up to three copies: the current one,
// the previous one and a temporary one that a flush writes before it takes the current one's place. A subclass says
// where they go; this class decides which copy counts and what a flush does with each. Opening moves nothing: what
// must be set aside is set aside by the first flush, once a copy at least as new as the one in use is safe at a name
// that a start reads, so that wherever a flush fails, is cut short or loses the power, a start finds one. Only a
// damaged temporary copy is set aside before the new copy is written, as it stays at its name until that replaces it.
class StoredSettings {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;
    // How much of a guarded text could be trusted when the settings were opened.
    enum class Trust {
        Whole,              // the newest copy of it is whole, or it was never stored
        Restored,           // the current copy was damaged or gone, and the previous one's is in use
        Damaged,            // both copies were damaged, and the text in use is what was left
        DamagedWithoutCopy, // the one copy that held it was damaged, and the text in use is what was left
    };
    using Readable = std::function<bool(std::string_view)>;
    // The order of a text among the copies, when it carries one: of two sound copies, the higher is the newer.
    using Order = std::function<std::optional<std::uint64_t>(std::string_view)>;
    // The key under which a guarded text has its check.
    static std::string CheckKey(std::string_view key) { return std::string(key) + ".sha256"; }

    virtual ~StoredSettings() = default;

    bool HasKey(std::string_view key) const { return mEntries.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view text);

    // Stores what has changed. After a failure what was not done stays due, so the next flush tries again.
    bool Flush();
    // Why the last flush failed, as the log said it; empty after one that succeeded.
    const std::string& LastFailure() const { return mFailure; }
    // Whether a start would now go on from the texts in use, though a flush that failed may have left their copy to
    // be synced, or at the temporary name.
    bool InPlace() const { return mInPlace; }

    // From now on the key's text has a check beside it. A copy's text is sound when it is not empty, matches its
    // check and is `readable`; one stored without a check needs only the last two, unless its copy lost other keys.
    // The newest sound text of any copy is the one in use, with the other keys of the copy it came from, or of the
    // current copy; a copy whose text is damaged is kept aside.
    Trust Guard(std::string_view key, const Readable& readable, const Order& order = {});
    // Where the copies that could not be used whole are kept, or will be at the first flush.
    std::vector<std::string> KeptAside() const;
    // Says, on the log, what opening found amiss: once, when the program is far enough to go on.
    void ReportWhatWasFound();

protected:
    // The copies, in the order that ranks them when their texts carry no order: a temporary copy that is whole was
    // written after the current one.
    enum class Place { Temporary, Current, Previous };
    // A copy found in storage. It is not whole when something in it could not be read; `problems` say what.
    struct Found {
        Place place;
        Entries entries;
        std::vector<std::string> problems;
    };
    // Takes what storage holds, and forgets any changes.
    void Adopt(std::vector<Found> copies);

    // What a subclass does to storage: each is false when it failed, having said why through `Fail`.
    virtual bool Write(Place place, const Entries& entries) = 0;
    virtual bool Move(Place from, Place to) = 0;
    // Makes the moves so far outlast a loss of power.
    virtual bool Sync() = 0;
    virtual bool Exists(Place place) const = 0;
    // Keeps the copy where no flush overwrites it, under the name that `NameAside` gave, or where that was taken since,
    // under another that `name` becomes. The temporary copy, which may be what the game went on from, stays at its
    // name too, until a write replaces it. True where there is no copy.
    virtual bool SetAside(Place place, std::string& name) = 0;
    // A name for the copy to be kept under, other than those already given.
    virtual std::string NameAside(Place place, const std::vector<std::string>& given) const = 0;
    // Where a copy kept under that name is, as the player is shown it.
    virtual std::string PathOf(std::string_view name) const = 0;
    // Says on the log why a step of the flush failed, and keeps it as the flush's failure.
    void Fail(std::string line);
    // The names given to the copies to be set aside.
    std::vector<std::string> NamesAside() const;

private:
    struct Aside {
        // Due, set aside, and set aside with a sync after it.
        enum class Stage { Due, Taken, Kept };
        Place place;
        std::string name;
        Stage stage = Stage::Due;
    };
    const Found* Copy(Place place) const;
    bool IsSound(const Found& copy, std::string_view key, const Readable& readable) const;
    bool HasEntry(const Found& copy, std::string_view key) const;
    Entries Base(const Found& copy) const;
    void PutAside(Place place);
    void Note(std::string line) { mNotes.push_back(std::move(line)); }
    bool FinishTheCutFlush();
    // Whether a copy at any of the places is still to be set aside, or synced after it.
    bool IsDue(std::initializer_list<Place> places) const;
    bool SetAsideAt(std::initializer_list<Place> places);

    Entries mEntries;
    std::vector<Found> mCopies;
    // The copy that the texts in use came from; until the first flush, the one that it must keep as the previous.
    std::optional<Place> mSource;
    std::vector<Aside> mAside;
    std::vector<std::string> mNotes;
    std::string mFailure;
    std::set<std::string, std::less<>> mGuarded;
    bool mChanged = false;
    bool mInPlace = true;
    // The copies are in place, but the last sync of their moves failed.
    bool mUnsynced = false;
};

} // namespace Engine
