#include "engine/device/StoredSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Sha256.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

std::string_view Find(const StoredSettings::Entries& entries, std::string_view key) {
    const auto found = entries.find(key);
    return found == entries.end() ? std::string_view() : found->second;
}

} // namespace

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = mEntries.find(key);
    return found == mEntries.end() ? std::string(fallback) : found->second;
}

void StoredSettings::SetString(std::string_view key, std::string_view text) {
    const auto [entry, added] = mEntries.try_emplace(std::string(key));
    if (added || entry->second != text) {
        mChanged = true;
        mInPlace = false;
    }
    entry->second = text;
    if (mGuarded.contains(key))
        SetString(CheckKey(key), Sha256Hex(text));
}

bool StoredSettings::Flush() {
    mFailure.clear();
    if (!mChanged && !mUnsynced)
        return true;
    if (!FinishTheCutFlush())
        return false;
    // A copy already at the temporary name may be older than the current one, or have a slip: a loss of power must not
    // keep a move of it into place without the write that replaced it.
    const bool replacing = Exists(Place::Temporary);
    if (!Write(Place::Temporary, mEntries))
        return false;
    mInPlace = true;
    if (!SetAsideWhatIsDue(replacing))
        return false;
    // The current copy becomes the previous one, but for the copy that the game went on from, and one whose sync
    // failed: a second sync may succeed although what the first was to keep never reached the disk, so the new copy
    // replaces it.
    const bool keepThePrevious = mUnsynced || (mSource == Place::Previous && Exists(Place::Previous));
    if (!keepThePrevious && Exists(Place::Current) && !Move(Place::Current, Place::Previous))
        return false;
    if (!Move(Place::Temporary, Place::Current))
        return false;
    mSource = Place::Current;
    mCopies.clear();
    mChanged = false;
    mUnsynced = true;
    if (!Sync())
        return false;
    mUnsynced = false;
    return true;
}

void StoredSettings::Fail(std::string line) {
    Log::Error(line);
    mFailure = std::move(line);
}

// A flush cut short once its copy was whole at the temporary name ends as it would have, so that the copy the game
// went on from becomes the previous one. One cut inside its write is no file to keep: the new copy replaces it.
bool StoredSettings::FinishTheCutFlush() {
    if (mSource != Place::Temporary || !Copy(Place::Temporary)->problems.empty())
        return true;
    if (!SetAsideWhatIsDue(false) || (Exists(Place::Current) && !Move(Place::Current, Place::Previous)) ||
        !Move(Place::Temporary, Place::Current))
        return false;
    mSource = Place::Current;
    return true;
}

// Called only once a copy at least as new as the one the game went on from is at the temporary name, which is never
// set aside. That is synced first, and `syncFirst` asks for that sync even when nothing is due.
bool StoredSettings::SetAsideWhatIsDue(bool syncFirst) {
    const bool due = std::ranges::any_of(mAside, [](const Aside& aside) { return aside.stage != Aside::Stage::Kept; });
    if (!due && !syncFirst)
        return true;
    return Sync() && SetAsideAt({Place::Current, Place::Previous});
}

// Each copy is set aside once, even when a later one fails, and then synced, so that after a loss of power no later
// move has put another copy at a name whose copy was not yet set aside.
bool StoredSettings::SetAsideAt(std::initializer_list<Place> places) {
    bool taken = false;
    for (Aside& aside : mAside) {
        if (aside.stage == Aside::Stage::Kept || std::ranges::find(places, aside.place) == places.end())
            continue;
        if (aside.stage == Aside::Stage::Due && !SetAside(aside.place, aside.name))
            return false;
        aside.stage = Aside::Stage::Taken;
        taken = true;
    }
    if (!taken)
        return true;
    if (!Sync())
        return false;
    for (Aside& aside : mAside)
        if (aside.stage == Aside::Stage::Taken)
            aside.stage = Aside::Stage::Kept;
    return true;
}

StoredSettings::Trust StoredSettings::Guard(std::string_view key, const Readable& readable, const Order& order) {
    mGuarded.emplace(key);
    // Each copy is judged once, since `readable` and `order` may decipher the whole text.
    struct Sound {
        const Found* copy;
        std::optional<std::uint64_t> order;
    };
    std::vector<Sound> sound;
    for (const Found& copy : mCopies)
        if (IsSound(copy, key, readable))
            sound.push_back({&copy, order ? order(Find(copy.entries, key)) : std::nullopt});
    const auto isSound = [&](const Found* copy) { return std::ranges::find(sound, copy, &Sound::copy) != sound.end(); };
    const bool ordered = order && std::ranges::all_of(sound, [](const Sound& each) { return each.order.has_value(); });
    const Found* newest = sound.empty() ? nullptr
                          : !ordered    ? sound.front().copy
                                        : std::ranges::max_element(sound, {}, &Sound::order)->copy;

    const Found* current = Copy(Place::Current);
    for (const Found& copy : mCopies)
        if (copy.place != Place::Temporary && HasEntry(copy, key) && !isSound(&copy))
            PutAside(copy.place);

    if (newest) {
        if (newest->place != mSource) {
            mEntries = Base(newest->place == Place::Temporary || !current ? *newest : *current);
            for (const std::string& each : {std::string(key), CheckKey(key)})
                if (const auto found = newest->entries.find(each); found != newest->entries.end())
                    mEntries[each] = found->second;
                else
                    mEntries.erase(each);
            mSource = newest->place;
        }
        if (newest->place != Place::Previous || !current || isSound(current))
            return Trust::Whole;
        Note("The saved game was damaged, and goes on from the previous copy");
        return Trust::Restored;
    }

    // A temporary copy whose entry is damaged is no flush to finish: the next one's copy replaces it.
    if (mSource == Place::Temporary && HasEntry(*Copy(Place::Temporary), key))
        mSource.reset();
    const auto held = std::ranges::count_if(
        mCopies, [&](const Found& copy) { return copy.place != Place::Temporary && HasEntry(copy, key); });
    if (held == 0)
        return Trust::Whole;
    // What is left gets a check of its own, or it would be found damaged again at every start. It is not a change:
    // a start that changes nothing writes nothing.
    const Found* previous = Copy(Place::Previous);
    const std::string_view left = current && !Find(current->entries, key).empty() ? Find(current->entries, key)
                                  : previous                                      ? Find(previous->entries, key)
                                                                                  : std::string_view();
    if (!left.empty()) {
        mEntries[std::string(key)] = left;
        mEntries[CheckKey(key)] = Sha256Hex(left);
    } else {
        mEntries.erase(std::string(key));
        mEntries.erase(CheckKey(key));
    }
    Note("The saved game was damaged, and no copy of it is whole");
    return held > 1 ? Trust::Damaged : Trust::DamagedWithoutCopy;
}

std::vector<std::string> StoredSettings::KeptAside() const {
    std::vector<std::string> paths;
    for (const Aside& aside : mAside)
        paths.push_back(PathOf(aside.name));
    return paths;
}

std::vector<std::string> StoredSettings::NamesAside() const {
    std::vector<std::string> names;
    for (const Aside& aside : mAside)
        names.push_back(aside.name);
    return names;
}

void StoredSettings::ReportWhatWasFound() {
    for (const std::string& line : std::exchange(mNotes, {}))
        Log::Warning(line);
}

void StoredSettings::Adopt(std::vector<Found> copies) {
    std::ranges::sort(copies, {}, &Found::place);
    mCopies = std::move(copies);
    mAside.clear();
    mNotes.clear();
    mSource.reset();
    // Until a guarded text says otherwise, the current copy is the newest, then a whole temporary one.
    for (const Place place : {Place::Current, Place::Temporary, Place::Previous})
        if (const Found* copy = Copy(place); copy && !mSource && (place != Place::Temporary || copy->problems.empty()))
            mSource = place;
    mEntries = mSource ? Base(*Copy(*mSource)) : Entries{};
    for (const Found& copy : mCopies) {
        // A temporary copy that is not whole is a write cut short, which the next flush overwrites.
        if (copy.place == Place::Temporary || copy.problems.empty())
            continue;
        mNotes.insert(mNotes.end(), copy.problems.begin(), copy.problems.end());
        PutAside(copy.place);
    }
    mChanged = false;
    mInPlace = true;
}

const StoredSettings::Found* StoredSettings::Copy(Place place) const {
    const auto found = std::ranges::find(mCopies, place, &Found::place);
    return found == mCopies.end() ? nullptr : &*found;
}

bool StoredSettings::IsSound(const Found& copy, std::string_view key, const Readable& readable) const {
    const std::string_view text = Find(copy.entries, key);
    const auto check = copy.entries.find(CheckKey(key));
    const bool checked = check == copy.entries.end() ? copy.problems.empty() : check->second == Sha256Hex(text);
    return !text.empty() && checked && readable(text);
}

// A copy that could not be read whole may have held it.
bool StoredSettings::HasEntry(const Found& copy, std::string_view key) const {
    return copy.entries.contains(key) || copy.entries.contains(CheckKey(key)) || !copy.problems.empty();
}

// The copy's keys, and where it lost some, those that the copies before it hold of the rest, the newest first.
StoredSettings::Entries StoredSettings::Base(const Found& copy) const {
    Entries entries = copy.entries;
    if (!copy.problems.empty())
        for (const Found& older : mCopies)
            if (older.place > copy.place)
                entries.insert(older.entries.begin(), older.entries.end());
    return entries;
}

void StoredSettings::PutAside(Place place) {
    if (std::ranges::find(mAside, place, &Aside::place) != mAside.end())
        return;
    mAside.push_back({place, NameAside(place, NamesAside())});
}

} // namespace Engine
