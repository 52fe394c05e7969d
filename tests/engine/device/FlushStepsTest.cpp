#include "engine/base/Sha256.h"
#include "engine/device/StoredSettings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <array>
#include <charconv>

// Every step of every flush, from every start: the program ends at the step, the power is lost there, or the step fails
// once or from then on, and whatever a start then reads must be at least as new as what the game went on from, with
// nothing damaged put where it did not lie and nothing that was to be set aside lost. What a cut program did not sync
// may still be lost with the power at the next start, or at any step of that one's flush with any of its own changes.

using namespace Engine;

namespace {

using Entries = StoredSettings::Entries;
using Trust = StoredSettings::Trust;

constexpr std::string_view ENTRY = "entry";

// The order that the entries carry, as the count of saves does: the number after "save ".
std::optional<std::uint64_t> CountOf(std::string_view text) {
    if (!text.starts_with("save "))
        return std::nullopt;
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data() + 5, text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool ReadsAsASave(std::string_view text) {
    return CountOf(text).has_value();
}

// A copy as it lies in storage: what could be read of it, and what could not.
struct Held {
    Entries entries;
    std::vector<std::string> problems;
    bool operator==(const Held&) const = default;
};

// The places of the copies, as the settings name them.
struct Places : StoredSettings {
    using StoredSettings::Place;
};
using Place = Places::Place;
constexpr std::array PLACES{Place::Temporary, Place::Current, Place::Previous};

// What storage holds: the temporary, current and previous copies, and those set aside.
struct Contents {
    std::array<std::optional<Held>, 3> copies;
    std::vector<Held> aside;
    std::optional<Held>& At(Place place) { return copies.at(static_cast<std::size_t>(place)); }
    const std::optional<Held>& At(Place place) const { return copies.at(static_cast<std::size_t>(place)); }
    bool operator==(const Contents&) const = default;
};

// What a step changes in storage. After a loss of power each change since the last sync is there whole or not at
// all, in its order.
struct Change {
    enum class Kind { Write, Move, SetAside, Link } kind;
    Place place;
    Place to = place;
    Held written{};
};

// False, changing nothing, where the copy that it takes is not there.
bool Apply(Contents& contents, const Change& change) {
    std::optional<Held>& copy = contents.At(change.place);
    if (change.kind == Change::Kind::Write) {
        copy = change.written;
        return true;
    }
    if (!copy)
        return false;
    if (change.kind == Change::Kind::Move)
        contents.At(change.to) = std::exchange(copy, std::nullopt);
    else if (change.kind == Change::Kind::SetAside)
        contents.aside.push_back(*std::exchange(copy, std::nullopt));
    else
        contents.aside.push_back(*copy);
    return true;
}

enum class Fault { None, Cut, PowerLoss, FailOnce, FailFromThenOn };

// Thrown where a cut or a loss of power ends the program.
struct Ended {
    bool powerLost;
};

// Storage that names every step of a flush as it is taken, and can end the program at one or fail it.
struct Storage {
    // What the program sees.
    Contents now;
    // What the last sync that succeeded made sure of, and what has changed since.
    Contents synced;
    std::vector<Change> unsynced;
    std::vector<std::string> steps;
    // Each at the step, counted over the whole run, at which it falls.
    std::vector<std::pair<Fault, std::size_t>> faults;

    explicit Storage(const Contents& contents = {}) : now(contents), synced(contents) {}
    Fault FaultAt(std::size_t step) const {
        for (const auto& [fault, at] : faults)
            if (fault == Fault::FailFromThenOn ? step >= at : step == at)
                return fault;
        return Fault::None;
    }
    // Every way that storage may be found after the power was lost, each once: many combinations of changes end alike.
    std::vector<Contents> AfterALossOfPower() const {
        std::vector<Contents> found{synced};
        for (const Change& change : unsynced)
            for (std::size_t each = 0, before = found.size(); each < before; ++each) {
                Contents contents = found.at(each);
                if (Apply(contents, change) && std::ranges::find(found, contents) == found.end())
                    found.push_back(std::move(contents));
            }
        return found;
    }
};

class ModelSettings : public StoredSettings {
public:
    // Opens the settings as a start does, and goes on from the newest sound entry.
    explicit ModelSettings(Storage& storage) : mStorage(storage) {
        std::vector<Found> found;
        for (const Place place : PLACES)
            if (const std::optional<Held>& copy = mStorage.now.At(place))
                found.push_back({place, copy->entries, copy->problems});
        Adopt(std::move(found));
        trust = Guard(ENTRY, ReadsAsASave, CountOf);
    }

    Trust trust;

private:
    static const char* NameOf(Place place) {
        return place == Place::Temporary ? "temporary" : place == Place::Current ? "current" : "previous";
    }

    // Whether the step was taken: a sync, or a change.
    bool Take(std::string step, const std::optional<Change>& change = {}) {
        const std::size_t number = mStorage.steps.size();
        mStorage.steps.push_back(step);
        switch (mStorage.FaultAt(number)) {
        case Fault::Cut:
            throw Ended{false};
        case Fault::PowerLoss:
            // The change may have reached storage before the power went.
            if (change)
                mStorage.unsynced.push_back(*change);
            throw Ended{true};
        case Fault::FailOnce:
        case Fault::FailFromThenOn:
            Fail("could not " + step);
            return false;
        case Fault::None:
            break;
        }
        if (!change) {
            mStorage.synced = mStorage.now;
            mStorage.unsynced.clear();
        } else if (Apply(mStorage.now, *change)) {
            mStorage.unsynced.push_back(*change);
        } else {
            Fail(fmt::format("could not {}: it is not there", step));
            return false;
        }
        return true;
    }

    bool Write(Place place, const Entries& entries) override {
        return Take(fmt::format("write {}", NameOf(place)), Change{Change::Kind::Write, place, place, {entries, {}}});
    }
    bool Move(Place from, Place to) override {
        return Take(fmt::format("move {} to {}", NameOf(from), NameOf(to)), Change{Change::Kind::Move, from, to});
    }
    bool Sync() override { return Take("sync"); }
    bool Exists(Place place) const override { return mStorage.now.At(place).has_value(); }
    // As the files do: a temporary copy is linked aside, and stays where it is until a write replaces it.
    bool SetAside(Place place, std::string& /*name*/) override {
        if (!Exists(place))
            return true;
        if (place == Place::Temporary)
            return Take(fmt::format("link {} aside", NameOf(place)), Change{Change::Kind::Link, place});
        return Take(fmt::format("set {} aside", NameOf(place)), Change{Change::Kind::SetAside, place});
    }
    std::string NameAside(Place /*place*/, const std::vector<std::string>& given) const override {
        return fmt::format("aside {}", mStorage.now.aside.size() + given.size() + 1);
    }
    std::string PathOf(std::string_view name) const override { return std::string(name); }

    Storage& mStorage;
};

// What a start would find in storage as it is now, leaving it as it is: storage as the kernel shows it, with what a
// killed run left unsynced as if it were on the disk. It never flushes, so which of that is synced does not matter
// here; where it does, after a cut, the next run is played on the killed run's storage (`PlayTheRunAfterACut`).
struct Look {
    explicit Look(const Contents& now) : storage(now), settings(storage) {}
    Storage storage;
    ModelSettings settings;
};

enum class Kind { Absent, Whole, Slip, Damaged };

// What lay in storage when the game started: each copy of a kind, and which of the sound ones was the newest.
struct Start {
    std::array<Kind, 3> kinds;
    int newest = -1;

    static bool IsSound(Kind kind) { return kind == Kind::Whole || kind == Kind::Slip; }
    // The newest sound copy is save 10, the others, in the order of their places, 9 and 8. A damaged entry claims
    // more than any sound one: 22, 21 and 20 in the order of the places.
    std::uint64_t OrderAt(std::size_t place) const {
        if (!IsSound(kinds.at(place)))
            return 22 - place;
        if (static_cast<int>(place) == newest)
            return 10;
        std::uint64_t order = 9;
        for (std::size_t before = 0; before < place; ++before)
            order -= IsSound(kinds.at(before)) && static_cast<int>(before) != newest;
        return order;
    }
    std::optional<Held> CopyAt(std::size_t place) const {
        const Kind kind = kinds.at(place);
        if (kind == Kind::Absent)
            return std::nullopt;
        const std::string entry = fmt::format("save {}", OrderAt(place));
        Held copy{{{std::string(ENTRY), entry},
                   {StoredSettings::CheckKey(ENTRY), Sha256Hex(kind == Kind::Damaged ? "save 19" : entry)},
                   {"lay at", std::to_string(place)}},
                  {}};
        if (kind == Kind::Slip)
            copy.problems.push_back("a slip beside the entry");
        return copy;
    }
    Contents Stored() const {
        Contents contents;
        for (std::size_t place = 0; place < PLACES.size(); ++place)
            contents.copies.at(place) = CopyAt(place);
        return contents;
    }
    // A damaged entry is kept aside wherever it lies; a slip beside a sound entry only where a start reads it whole.
    bool IsDueAside(std::size_t place) const {
        const Kind kind = kinds.at(place);
        return kind == Kind::Damaged || (kind == Kind::Slip && PLACES.at(place) != Place::Temporary);
    }
    // What the game goes on from: the newest sound copy, or else what is left of the first damaged one; 0 for none.
    std::uint64_t Source() const {
        if (newest >= 0)
            return 10;
        const auto damaged = std::ranges::find(kinds, Kind::Damaged);
        return damaged == kinds.end() ? 0 : OrderAt(damaged - kinds.begin());
    }
    // What the first screen tells: that the game goes on from a copy before one that was damaged, or that no copy
    // was whole and how many held the entry.
    Trust Told() const {
        if (newest >= 0) {
            const bool damagedBefore = std::any_of(kinds.begin(), kinds.begin() + newest,
                                                   [](Kind kind) { return kind != Kind::Absent && !IsSound(kind); });
            return damagedBefore ? Trust::Restored : Trust::Whole;
        }
        const auto damaged = std::ranges::count(kinds, Kind::Damaged);
        return damaged == 0 ? Trust::Whole : damaged == 1 ? Trust::DamagedWithoutCopy : Trust::Damaged;
    }
    // What the first flush that succeeds must leave as the previous copy: the newest whole one that lay at the current
    // or the previous name, or the one the game went on from where that is whole. A copy with a slip is set aside.
    std::optional<std::uint64_t> PreviousAfterTheFirstFlush() const {
        std::optional<std::uint64_t> previous;
        for (std::size_t place = 0; place < PLACES.size(); ++place)
            if (kinds.at(place) == Kind::Whole && (PLACES.at(place) != Place::Temporary || newest == 0))
                previous = std::max(previous.value_or(0), OrderAt(place));
        return previous;
    }
    std::string Describe() const {
        constexpr std::array<const char*, 4> KINDS{"absent", "whole", "with a slip", "damaged"};
        constexpr std::array<const char*, 3> NAMES{"temporary", "current", "previous"};
        std::string text;
        for (std::size_t place = 0; place < PLACES.size(); ++place)
            text += fmt::format("{}{} {}{}", place ? ", " : "", NAMES.at(place),
                                KINDS.at(static_cast<int>(kinds.at(place))),
                                static_cast<int>(place) == newest ? " and newest" : "");
        return text;
    }
};

std::vector<Start> EveryStart() {
    std::vector<Start> starts;
    constexpr std::array KINDS{Kind::Absent, Kind::Whole, Kind::Slip, Kind::Damaged};
    for (const Kind temporary : KINDS)
        for (const Kind current : KINDS)
            for (const Kind previous : KINDS) {
                const Start start{{temporary, current, previous}};
                bool anySound = false;
                for (std::size_t place = 0; place < PLACES.size(); ++place)
                    if (Start::IsSound(start.kinds.at(place))) {
                        anySound = true;
                        starts.push_back(start);
                        starts.back().newest = static_cast<int>(place);
                    }
                if (!anySound)
                    starts.push_back(start);
            }
    return starts;
}

std::optional<std::uint64_t> OrderAt(const Contents& contents, Place place) {
    const std::optional<Held>& copy = contents.At(place);
    if (!copy)
        return std::nullopt;
    const auto entry = copy->entries.find(ENTRY);
    return entry == copy->entries.end() ? std::nullopt : CountOf(entry->second);
}

// What the game may count on finding at a start: at least the save `floor`, from a sound copy where `sound`.
struct Floor {
    std::uint64_t order;
    bool sound;
};

// What a start would find in storage: a copy at least as new as the floor; at the current and previous names only
// whole copies with sound entries, or what lay there when the game started; and every copy that was to be set aside
// where it lay or aside.
void CheckAStart(const Contents& contents, const Start& start, Floor floor, const std::string& when) {
    SCOPED_TRACE(when);
    const Look look(contents);
    if (floor.sound) {
        EXPECT_THAT(look.settings.trust, testing::AnyOf(Trust::Whole, Trust::Restored)) << "no sound copy";
    }
    EXPECT_GE(CountOf(look.settings.GetString(ENTRY)).value_or(0), floor.order) << look.settings.GetString(ENTRY);
    for (std::size_t index = 0; index < PLACES.size(); ++index) {
        const std::optional<Held>& copy = contents.copies.at(index);
        const std::optional<Held> lay = start.CopyAt(index);
        if (start.IsDueAside(index)) {
            EXPECT_TRUE(copy == lay || std::ranges::count(contents.aside, *lay) > 0) << "lost what lay at " << index;
        }
        if (PLACES.at(index) == Place::Temporary || !copy || copy == lay)
            continue;
        EXPECT_THAT(copy->problems, testing::IsEmpty()) << "at " << index;
        const auto entry = copy->entries.find(ENTRY);
        const auto check = copy->entries.find(StoredSettings::CheckKey(ENTRY));
        EXPECT_TRUE(entry != copy->entries.end() && check != copy->entries.end() &&
                    check->second == Sha256Hex(entry->second))
            << "a damaged entry at " << index;
    }
}

// A flush that succeeded has set aside what was to be set aside, and left its copy the current one, with nothing at
// the temporary name.
void CheckAFlushThatSucceeded(const Contents& contents, const Start& start, std::uint64_t order,
                              const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(OrderAt(contents, Place::Current), order);
    EXPECT_FALSE(contents.At(Place::Temporary).has_value());
    for (std::size_t index = 0; index < PLACES.size(); ++index)
        if (start.IsDueAside(index)) {
            EXPECT_THAT(contents.aside, testing::Contains(*start.CopyAt(index))) << "not set aside: " << index;
        }
}

// Every way that storage may be found after the power was lost, each as a start must find it.
void CheckEveryLossOfPower(const Storage& storage, const Start& start, Floor floor, const std::string& when) {
    for (const Contents& contents : storage.AfterALossOfPower()) {
        CheckAStart(contents, start, floor, when);
        if (testing::Test::HasFailure())
            return;
    }
}

// After a cut, what the killed run did not sync is still open to a loss of power: the next run opens on storage as
// the kernel shows it and flushes something new, and the power may go before that flush or at any of its steps,
// keeping any of both runs' changes since the last sync. Until the next run has synced, the game may count only on
// what the killed one could; after that, on what the next one went on from.
void PlayTheRunAfterACut(const Storage& killed, const Start& start, Floor floor, const std::string& when) {
    CheckAStart(killed.now, start, floor, when);
    CheckEveryLossOfPower(killed, start, floor, when + ", then the power lost at the next start");
    for (std::size_t at = 0; !testing::Test::HasFailure(); ++at) {
        Storage storage = killed;
        storage.steps.clear();
        storage.faults = {{Fault::PowerLoss, at}};
        ModelSettings next(storage);
        const bool sound = next.trust == Trust::Whole || next.trust == Trust::Restored;
        const Floor wentOn =
            sound ? Floor{std::max(floor.order, CountOf(next.GetString(ENTRY)).value_or(0)), true} : floor;
        next.SetString(ENTRY, "save 200");
        next.SetString("other", "changed at 200");
        try {
            const bool flushed = next.Flush();
            const std::string after =
                fmt::format("{}, then the next run's flush, of steps: {}", when, fmt::join(storage.steps, ", "));
            EXPECT_TRUE(flushed) << after << ": " << next.LastFailure();
            CheckAFlushThatSucceeded(storage.now, start, 200, after);
            CheckAStart(storage.now, start, {200, true}, after);
            return;
        } catch (const Ended&) {
            const bool synced = std::ranges::count(storage.steps.begin(), storage.steps.end() - 1, "sync") > 0;
            CheckEveryLossOfPower(
                storage, start, synced ? wentOn : floor,
                fmt::format("{}, then the power lost at step {} of the next run's flush, of steps: {}", when, at + 1,
                            fmt::join(storage.steps, ", ")));
        }
    }
}

// A run from a start: two flushes with something new, and one more with the faults mended where the last failed.
struct Played {
    std::vector<std::string> steps;
    // The step at which each flush began.
    std::vector<std::size_t> flushes;
};

// Plays the start with the faults, checking each flush and what a start would find after it, or after the end, and
// after a cut the run after it.
Played Play(const Start& start, const std::vector<std::pair<Fault, std::size_t>>& faults = {}) {
    Storage storage(start.Stored());
    storage.faults = faults;
    Played run;
    std::optional<ModelSettings> game(std::in_place, storage);
    Floor floor{start.Source(), start.newest >= 0};
    EXPECT_EQ(game->trust, start.Told()) << "the start";
    EXPECT_EQ(CountOf(game->GetString(ENTRY)).value_or(0), floor.order) << "the start";
    std::optional<std::uint64_t> before = start.PreviousAfterTheFirstFlush();
    bool failed = false;
    const auto flush = [&](std::uint64_t order, const char* which) {
        const std::size_t first = storage.steps.size();
        run.flushes.push_back(first);
        const bool flushed = game->Flush();
        const std::string when = fmt::format("the {} flush, of steps: {}", which,
                                             fmt::join(storage.steps.begin() + first, storage.steps.end(), ", "));
        EXPECT_EQ(flushed, game->LastFailure().empty()) << when;
        if (flushed) {
            CheckAFlushThatSucceeded(storage.now, start, order, when);
            EXPECT_EQ(OrderAt(storage.now, Place::Previous), before) << when;
            before = order;
            floor = {order, true};
        } else {
            const Look look(storage.now);
            EXPECT_EQ(game->InPlace(), look.settings.GetString(ENTRY) == game->GetString(ENTRY) &&
                                           look.settings.GetString("other") == game->GetString("other"))
                << when;
        }
        CheckAStart(storage.now, start, floor, when);
        failed = !flushed;
    };
    try {
        for (const std::uint64_t order : {100, 101}) {
            game->SetString(ENTRY, fmt::format("save {}", order));
            game->SetString("other", fmt::format("changed at {}", order));
            flush(order, order == 100 ? "first" : "second");
        }
        if (failed) {
            std::erase_if(storage.faults, [](const auto& fault) {
                return fault.first != Fault::Cut && fault.first != Fault::PowerLoss;
            });
            flush(101, "mended");
            EXPECT_FALSE(failed) << "a flush failed with nothing amiss";
        }
    } catch (const Ended& ended) {
        game.reset();
        const std::string when =
            fmt::format("{} at {}", ended.powerLost ? "the power lost" : "cut", storage.steps.back());
        if (ended.powerLost)
            CheckEveryLossOfPower(storage, start, floor, when);
        else
            PlayTheRunAfterACut(storage, start, floor, when);
    }
    run.steps = std::move(storage.steps);
    return run;
}

constexpr std::array<std::pair<Fault, const char*>, 4> SINGLE_FAULTS{{{Fault::Cut, "cut"},
                                                                      {Fault::PowerLoss, "the power lost"},
                                                                      {Fault::FailOnce, "failing once"},
                                                                      {Fault::FailFromThenOn, "failing from then on"}}};

TEST(FlushStepsTest, EveryStepFromEveryStartKeepsTheCopyThatTheGameWentOnFrom) {
    for (const Start& start : EveryStart()) {
        SCOPED_TRACE(start.Describe());
        const Played run = Play(start);
        for (std::size_t at = 0; at < run.steps.size(); ++at)
            for (const auto& [fault, how] : SINGLE_FAULTS) {
                SCOPED_TRACE(fmt::format("{} at step {} of the run, {}", how, at + 1, run.steps.at(at)));
                Play(start, {{fault, at}});
                if (testing::Test::HasFailure())
                    return;
            }
    }
}

// A flush that failed once leaves storage as no start does: every step of the flush after it may be cut too, or lose
// the power.
TEST(FlushStepsTest, EveryStepAfterAFailedOneKeepsTheCopyThatTheGameWentOnFrom) {
    for (const Start& start : EveryStart()) {
        SCOPED_TRACE(start.Describe());
        const std::size_t steps = Play(start).steps.size();
        for (std::size_t failed = 0; failed < steps; ++failed) {
            const Played run = Play(start, {{Fault::FailOnce, failed}});
            for (std::size_t at = failed + 1; at < run.steps.size(); ++at)
                for (const auto& [fault, how] : {SINGLE_FAULTS.at(0), SINGLE_FAULTS.at(1)}) {
                    SCOPED_TRACE(fmt::format("failing once at step {}, {}, then {} at step {}, {}", failed + 1,
                                             run.steps.at(failed), how, at + 1, run.steps.at(at)));
                    Play(start, {{Fault::FailOnce, failed}, {fault, at}});
                    if (testing::Test::HasFailure())
                        return;
                }
        }
    }
}

// After a sync that failed, a second may succeed although what the first was to keep never reached the disk: so the
// flush after it writes the copy again and puts it over the current one, moving nothing to the previous name.
TEST(FlushStepsTest, AFlushAfterAFailedSyncWritesTheCopyAgain) {
    const Start start{{Kind::Absent, Kind::Whole, Kind::Whole}, 1};
    for (const bool somethingNew : {false, true}) {
        SCOPED_TRACE(somethingNew ? "with something new" : "with nothing new");
        Storage storage(start.Stored());
        ModelSettings game(storage);
        game.SetString(ENTRY, "save 100");
        ASSERT_TRUE(game.Flush());
        game.SetString(ENTRY, "save 101");
        storage.faults = {{Fault::FailOnce, storage.steps.size() + 3}};
        ASSERT_FALSE(game.Flush());
        ASSERT_EQ(storage.steps.back(), "sync");
        if (somethingNew)
            game.SetString(ENTRY, "save 102");
        const std::size_t first = storage.steps.size();
        ASSERT_TRUE(game.Flush());
        EXPECT_THAT(std::vector(storage.steps.begin() + first, storage.steps.end()),
                    testing::ElementsAre("write temporary", "move temporary to current", "sync"));
        EXPECT_EQ(OrderAt(storage.now, Place::Current), somethingNew ? 102 : 101);
        EXPECT_EQ(OrderAt(storage.now, Place::Previous), 100);
    }
}

// The syncs that a loss of power asks for cost nothing where nothing is amiss: a save syncs once.
TEST(FlushStepsTest, ASaveWhereNothingIsAmissSyncsOnce) {
    const Start first{{Kind::Absent, Kind::Absent, Kind::Absent}}, usual{{Kind::Absent, Kind::Whole, Kind::Whole}, 1};
    for (const Start& start : {first, usual}) {
        SCOPED_TRACE(start.Describe());
        const Played run = Play(start);
        ASSERT_EQ(run.flushes.size(), 2U);
        const auto steps = [&](std::size_t flush) {
            return std::vector(run.steps.begin() + run.flushes.at(flush),
                               flush + 1 < run.flushes.size() ? run.steps.begin() + run.flushes.at(flush + 1)
                                                              : run.steps.end());
        };
        if (start.newest < 0) {
            EXPECT_THAT(steps(0), testing::ElementsAre("write temporary", "move temporary to current", "sync"));
        } else {
            EXPECT_THAT(steps(0), testing::ElementsAre("write temporary", "move current to previous",
                                                       "move temporary to current", "sync"));
        }
        EXPECT_THAT(steps(1), testing::ElementsAre("write temporary", "move current to previous",
                                                   "move temporary to current", "sync"));
    }
}

} // namespace
