#include "engine/base/Sha256.h"
#include "engine/device/StoredSettings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <array>
#include <charconv>

// Every step of every flush, from every start: the program ends at the step, or the step fails once or from then on,
// and whatever a start then reads must be at least as new as what the game went on from, with nothing damaged put
// where it did not lie.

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

enum class Fault { None, Cut, FailOnce, FailFromThenOn };

// Thrown where a cut ends the program.
struct Ended {};

// Storage that names every step of a flush as it is taken, and can end the program at one or fail it.
struct Storage {
    // The temporary, current and previous copies.
    std::array<std::optional<Held>, 3> copies;
    std::vector<Held> aside;
    std::vector<std::string> steps;
    Fault fault = Fault::None;
    // The step, counted over the whole run, at which the fault falls.
    std::size_t faultAt = 0;
};

class ModelSettings : public StoredSettings {
public:
    using StoredSettings::Place;
    // Opens the settings as a start does, and goes on from the newest sound entry.
    explicit ModelSettings(Storage& storage) : mStorage(storage) {
        std::vector<Found> found;
        for (const Place place : {Place::Temporary, Place::Current, Place::Previous})
            if (const std::optional<Held>& copy = Slot(place))
                found.push_back({place, copy->entries, copy->problems});
        Adopt(std::move(found));
        trust = Guard(ENTRY, ReadsAsASave, CountOf);
    }

    Trust trust;

private:
    static const char* NameOf(Place place) {
        return place == Place::Temporary ? "temporary" : place == Place::Current ? "current" : "previous";
    }
    std::optional<Held>& Slot(Place place) const { return mStorage.copies.at(static_cast<std::size_t>(place)); }

    // Whether the step may be taken.
    bool Take(std::string step) {
        const std::size_t number = mStorage.steps.size();
        mStorage.steps.push_back(step);
        const bool faulty =
            mStorage.fault == Fault::FailFromThenOn ? number >= mStorage.faultAt : number == mStorage.faultAt;
        if (!faulty || mStorage.fault == Fault::None)
            return true;
        if (mStorage.fault == Fault::Cut)
            throw Ended{};
        Fail("could not " + step);
        return false;
    }

    bool Write(Place place, const Entries& entries) override {
        if (!Take(fmt::format("write {}", NameOf(place))))
            return false;
        Slot(place) = Held{entries, {}};
        return true;
    }
    bool Move(Place from, Place to) override {
        if (!Take(fmt::format("move {} to {}", NameOf(from), NameOf(to))))
            return false;
        Slot(to) = std::exchange(Slot(from), std::nullopt);
        return true;
    }
    bool Sync() override { return Take("sync"); }
    bool Exists(Place place) const override { return Slot(place).has_value(); }
    bool SetAside(Place place, std::string& /*name*/) override {
        if (!Take(fmt::format("set {} aside", NameOf(place))))
            return false;
        if (std::optional<Held> copy = std::exchange(Slot(place), std::nullopt))
            mStorage.aside.push_back(std::move(*copy));
        return true;
    }
    std::string NameAside(Place /*place*/, const std::vector<std::string>& given) const override {
        return fmt::format("aside {}", mStorage.aside.size() + given.size() + 1);
    }
    std::string PathOf(std::string_view name) const override { return std::string(name); }

    Storage& mStorage;
};

// What a start would find in storage as it is now, leaving it as it is.
struct Look {
    explicit Look(const Storage& now) : storage(now), settings(storage) {}
    Storage storage;
    ModelSettings settings;
};

using Place = ModelSettings::Place;
constexpr std::array PLACES{Place::Temporary, Place::Current, Place::Previous};

enum class Kind { Absent, Whole, Slip, Damaged };

// What lay in storage when the game started: each copy of a kind, and which of the sound ones was the newest.
struct Start {
    std::array<Kind, 3> kinds;
    int newest = -1;

    static bool IsSound(Kind kind) { return kind == Kind::Whole || kind == Kind::Slip; }
    // The newest sound copy is save 10, the others, in the order of their places, 9 and 8; a damaged entry says 20.
    std::uint64_t OrderAt(std::size_t place) const {
        if (!IsSound(kinds.at(place)))
            return 20;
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
    Storage Stored() const {
        Storage storage;
        for (std::size_t place = 0; place < PLACES.size(); ++place)
            storage.copies.at(place) = CopyAt(place);
        return storage;
    }
    // What the game goes on from: 0 where no copy is sound.
    std::uint64_t Source() const { return newest < 0 ? 0 : 10; }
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

std::optional<std::uint64_t> OrderAt(const Storage& storage, Place place) {
    const std::optional<Held>& copy = storage.copies.at(static_cast<std::size_t>(place));
    if (!copy)
        return std::nullopt;
    const auto entry = copy->entries.find(ENTRY);
    return entry == copy->entries.end() ? std::nullopt : CountOf(entry->second);
}

// What a start would find now: a sound copy at least as new as `floor`, and at the current and previous names only
// whole copies with sound entries, or what lay there when the game started.
void CheckAStart(const Storage& storage, const Start& start, std::uint64_t floor, const std::string& when) {
    SCOPED_TRACE(when);
    const Look look(storage);
    if (floor > 0) {
        EXPECT_THAT(look.settings.trust, testing::AnyOf(Trust::Whole, Trust::Restored)) << "no sound copy";
        EXPECT_GE(CountOf(look.settings.GetString(ENTRY)).value_or(0), floor) << look.settings.GetString(ENTRY);
    }
    for (const Place place : {Place::Current, Place::Previous}) {
        const auto index = static_cast<std::size_t>(place);
        const std::optional<Held>& copy = storage.copies.at(index);
        if (!copy || copy == start.CopyAt(index))
            continue;
        EXPECT_THAT(copy->problems, testing::IsEmpty()) << "at " << index;
        const auto entry = copy->entries.find(ENTRY);
        const auto check = copy->entries.find(StoredSettings::CheckKey(ENTRY));
        EXPECT_TRUE(entry != copy->entries.end() && check != copy->entries.end() &&
                    check->second == Sha256Hex(entry->second))
            << "a damaged entry at " << index;
    }
}

// A flush that succeeded has set aside what was to be set aside, and left the current copy the newest with the one
// before it as the previous.
void CheckAFlushThatSucceeded(const Storage& storage, const Start& start, std::uint64_t order,
                              std::optional<std::uint64_t> before, const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(OrderAt(storage, Place::Current), order);
    EXPECT_EQ(OrderAt(storage, Place::Previous), before);
    EXPECT_FALSE(storage.copies.at(static_cast<std::size_t>(Place::Temporary)).has_value());
    for (const Place place : {Place::Current, Place::Previous}) {
        const auto index = static_cast<std::size_t>(place);
        if (const Kind kind = start.kinds.at(index); kind == Kind::Slip || kind == Kind::Damaged) {
            EXPECT_THAT(storage.aside, testing::Contains(*start.CopyAt(index))) << "not set aside: " << index;
        }
    }
}

// Plays the start with a fault at one step: two flushes with something new, and one more with the fault mended
// where the last failed. The steps that were taken.
std::vector<std::string> Play(const Start& start, Fault fault, std::size_t at) {
    Storage storage = start.Stored();
    storage.fault = fault;
    storage.faultAt = at;
    std::optional<ModelSettings> game(std::in_place, storage);
    std::uint64_t floor = start.Source();
    if (floor > 0) {
        EXPECT_EQ(CountOf(game->GetString(ENTRY)), floor) << "the start";
    }
    std::optional<std::uint64_t> before = start.PreviousAfterTheFirstFlush();
    bool failed = false;
    const auto flush = [&](std::uint64_t order, const char* which) {
        const std::size_t first = storage.steps.size();
        const bool flushed = game->Flush();
        const std::string when = fmt::format("the {} flush, of steps: {}", which,
                                             fmt::join(storage.steps.begin() + first, storage.steps.end(), ", "));
        EXPECT_EQ(flushed, game->LastFailure().empty()) << when;
        if (flushed) {
            CheckAFlushThatSucceeded(storage, start, order, before, when);
            before = order;
            floor = order;
        } else {
            const Look look(storage);
            EXPECT_EQ(game->InPlace(), look.settings.GetString(ENTRY) == game->GetString(ENTRY) &&
                                           look.settings.GetString("other") == game->GetString("other"))
                << when;
        }
        CheckAStart(storage, start, floor, when);
        failed = !flushed;
    };
    try {
        for (const std::uint64_t order : {100, 101}) {
            game->SetString(ENTRY, fmt::format("save {}", order));
            game->SetString("other", fmt::format("changed at {}", order));
            flush(order, order == 100 ? "first" : "second");
        }
        if (failed) {
            storage.fault = Fault::None;
            flush(101, "mended");
            EXPECT_FALSE(failed) << "a flush failed with nothing amiss";
        }
    } catch (const Ended&) {
        game.reset();
        CheckAStart(storage, start, floor, fmt::format("cut at {}", storage.steps.back()));
    }
    return storage.steps;
}

TEST(FlushStepsTest, EveryStepFromEveryStartKeepsTheCopyThatTheGameWentOnFrom) {
    for (const Start& start : EveryStart()) {
        SCOPED_TRACE(start.Describe());
        const std::vector<std::string> steps = Play(start, Fault::None, 0);
        for (std::size_t at = 0; at < steps.size(); ++at)
            for (const auto& [fault, how] : {std::pair{Fault::Cut, "cut"},
                                             {Fault::FailOnce, "failing once"},
                                             {Fault::FailFromThenOn, "failing from then on"}}) {
                SCOPED_TRACE(fmt::format("{} at step {} of the run, {}", how, at + 1, steps.at(at)));
                Play(start, fault, at);
                if (testing::Test::HasFailure())
                    return;
            }
    }
}

// After a sync that failed, a second may succeed although what the first was to keep never reached the disk: so the
// flush after it writes the copy again and puts it over the current one, moving nothing to the previous name.
TEST(FlushStepsTest, AFlushAfterAFailedSyncWritesTheCopyAgain) {
    const Start start{{Kind::Absent, Kind::Whole, Kind::Whole}, 1};
    for (const bool somethingNew : {false, true}) {
        SCOPED_TRACE(somethingNew ? "with something new" : "with nothing new");
        Storage storage = start.Stored();
        ModelSettings game(storage);
        game.SetString(ENTRY, "save 100");
        ASSERT_TRUE(game.Flush());
        game.SetString(ENTRY, "save 101");
        storage.fault = Fault::FailOnce;
        storage.faultAt = storage.steps.size() + 3;
        ASSERT_FALSE(game.Flush());
        ASSERT_EQ(storage.steps.back(), "sync");
        if (somethingNew)
            game.SetString(ENTRY, "save 102");
        const std::size_t first = storage.steps.size();
        ASSERT_TRUE(game.Flush());
        EXPECT_THAT(std::vector(storage.steps.begin() + first, storage.steps.end()),
                    testing::ElementsAre("write temporary", "move temporary to current", "sync"));
        EXPECT_EQ(OrderAt(storage, Place::Current), somethingNew ? 102 : 101);
        EXPECT_EQ(OrderAt(storage, Place::Previous), 100);
    }
}

} // namespace
