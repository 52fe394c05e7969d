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
    if (!FinishTheCutFlush() || !SetAsideAt({Place::Temporary}))
        return false;
    const bool replacing = Exists(Place::Temporary);
    if (!Write(Place::Temporary, mEntries))
        return false;
    mInPlace = true;
    // Before anything else moves, the new copy's rename is synced where that matters: where it replaced a copy at the
    // temporary name, which may be older than the current one or damaged, so that a loss of power cannot keep a move
    // of that into place; where a copy is to be set aside, so that a start still finds one as new as the game's; and
    // where it is to replace a current copy while the previous one, which the game went on from, stays: a later run's
    // flush moves whatever is current over the previous copy, and a loss of power could keep that while it drops the
    // move of this copy into place, putting the older current copy over the one the game went on from.
    const bool overTheCurrent = mSource == Place::Previous && Exists(Place::Previous) && Exists(Place::Current);
    if ((replacing || overTheCurrent || IsDue({Place::Current, Place::Previous})) && !Sync())
        return false;
    if (!SetAsideAt({Place::Current, Place::Previous}))
        return false;
    // The current copy becomes the previous one. It does not where the previous copy is the one that the game went on
    // from, and where the current copy is this game's own last one, whose sync failed: a second sync may succeed
    // although what the first was to keep never reached the disk, so the new copy replaces it.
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
// went on from becomes the previous one. A temporary copy that is not whole, or is to be set aside, is no flush to
// finish: the new copy replaces it. The killed run's copy at the temporary name and its renames were read as the
// kernel shows them, but may not be on the disk yet, and a loss of power could keep a rename made over them now while
// it drops them: so the folder is synced once before anything is renamed or set aside.
bool StoredSettings::FinishTheCutFlush() {
    if (mSource != Place::Temporary || !Copy(Place::Temporary)->problems.empty())
        return true;
    if (!Sync() || !SetAsideAt({Place::Current, Place::Previous}) ||
        (Exists(Place::Current) && !Move(Place::Current, Place::Previous)) || !Move(Place::Temporary, Place::Current))
        return false;
    mSource = Place::Current;
    return true;
}

bool StoredSettings::IsDue(std::initializer_list<Place> places) const {
    return std::ranges::any_of(mAside, [&](const Aside& aside) {
        return aside.stage != Aside::Stage::Kept && std::ranges::find(places, aside.place) != places.end();
    });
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
        if (HasEntry(copy, key) && !isSound(&copy))
            PutAside(copy.place);

    // The text in use is the newest sound one or, where none is, what is left of the first copy that holds one.
    const Found* from = newest;
    if (!from)
        if (const auto left =
                std::ranges::find_if(mCopies, [&](const Found& copy) { return !Find(copy.entries, key).empty(); });
            left != mCopies.end())
            from = &*left;
    if (from && from->place != mSource) {
        mEntries = Base(from->place == Place::Temporary || !current ? *from : *current);
        for (const std::string& each : {std::string(key), CheckKey(key)})
            if (const auto found = from->entries.find(each); found != from->entries.end())
                mEntries[each] = found->second;
            else
                mEntries.erase(each);
    }

    if (newest) {
        mSource = newest->place;
        // A copy ranked before it that has no sound entry held a newer save.
        if (std::ranges::none_of(mCopies,
                                 [&](const Found& copy) { return copy.place < newest->place && !isSound(&copy); }))
            return Trust::Whole;
        Note("The saved game was damaged, and goes on from the previous copy");
        return Trust::Restored;
    }

    // With no sound copy there is no flush to finish, and the first flush keeps no copy from becoming the previous
    // one: what is damaged is set aside, and its new copy takes the place of the copy in use.
    mSource.reset();
    const auto held = std::ranges::count_if(mCopies, [&](const Found& copy) { return HasEntry(copy, key); });
    if (held == 0)
        return Trust::Whole;
    // What is left gets a check of its own, or it would be found damaged again at every start. It is not a change:
    // a start that changes nothing writes nothing.
    if (from)
        mEntries[CheckKey(key)] = Sha256Hex(Find(from->entries, key));
    else {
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
        // A temporary copy is only ever written whole, so one with a slip was torn since. Its entry alone decides
        // whether it is kept aside: one with a sound entry is carried forward by the next flush.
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
