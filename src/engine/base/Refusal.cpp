/*
 * Turns each reason for not starting or not saving into an English line, and wraps a run of the
 * game so that any exception leaves it as a Refusal. The constructor looks the kind's pattern up
 * in LineOf and fills it through FormatRefusal, which makes the text that what() returns. The kind
 * and the raw arguments are kept beside it, so a caller can build another wording from the same
 * parts.
 */
#include "engine/base/Refusal.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// Each kind's line, by a switch without a default so that a kind without one fails the build. Empty for a number that
// is no kind.
std::string_view LineOf(Refusal::Kind kind) {
    using enum Refusal::Kind;
    switch (kind) {
    case AnotherGame:
        return "another game is already running on the data folder {0}";
    case FolderNotWritable:
        return "cannot write to the data folder {0}: {1}";
    case SaveUnreadable:
        return "cannot read the save {0}: {1}";
    case SaveNotRegular:
        return "the save {0} is not a regular file";
    case BadAsset:
        return "the asset {0} {1}";
    case NoAssets:
        return "the game's assets are missing from {0}";
    case NoDataFolder:
        return "there is no data folder, since neither XDG_DATA_HOME nor HOME is set";
    case NoDisplay:
        return "there is no display to open a window on ({0})";
    case NoOpenGL:
        return "cannot open an OpenGL window ({0})";
    case Unexpected:
        return "the game stopped on an unexpected error: {0}";
    case SaveFailed:
        return "the game could not be saved as it closed: {0}";
    case SaveUnfinished:
        return "the game was saved as it closed, but the save could not be finished: {0}";
    }
    return {};
}

// The failure's line stays one line on stderr.
std::string OneLine(std::string text) {
    // "a\nb" becomes "a b"; the length stays the same.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

std::vector<Refusal::Kind> Refusal::Kinds() {
    // They are numbered from 0, up to the first number that has no line.
    std::vector<Kind> kinds;
    // The last kind is number 11, so 12 falls through the switch in LineOf, yields an empty line
    // and ends the loop. A kind given an empty line would cut the list short there.
    for (int number = 0; !LineOf(static_cast<Kind>(number)).empty(); ++number)
        kinds.push_back(static_cast<Kind>(number));
    return kinds;
}

// The base class is initialized before the members, so the line is formatted while the arguments
// are still intact, and only then are they moved.
Refusal::Refusal(Kind kind, std::vector<std::string> arguments)
    : std::runtime_error(FormatRefusal(LineOf(kind), arguments)), mKind(kind), mArguments(std::move(arguments)) {}

bool Refusal::AtClose() const {
    using enum Kind;
    switch (mKind) {
    case AnotherGame:
    case FolderNotWritable:
    case SaveUnreadable:
    case SaveNotRegular:
    case BadAsset:
    case NoAssets:
    case NoDataFolder:
    case NoDisplay:
    case NoOpenGL:
    case Unexpected:
        return false;
    case SaveFailed:
    case SaveUnfinished:
        return true;
    }
    return false;
}

std::string_view Refusal::Title() const {
    return AtClose() ? "Pellbolt could not save" : "Pellbolt cannot start";
}

int RefuseAnyFailure(const std::function<int()>& run) {
    try {
        return run();
    } catch (const Refusal&) {
        // Refusal derives from std::exception, so without this handler the next one would catch it
        // and replace its kind with Unexpected.
        throw;
    } catch (const std::exception& failure) {
        throw Refusal(Refusal::Kind::Unexpected, {OneLine(failure.what())});
    } catch (...) {
        throw Refusal(Refusal::Kind::Unexpected, {"an error of no known kind"});
    }
}

std::string FormatRefusal(std::string_view format, const std::vector<std::string>& arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments)
        store.push_back(argument);
    try {
        // The format is checked only at run time: "{1}" with a single argument throws and so gives
        // an empty string, while surplus arguments are ignored.
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        return {};
    }
}

} // namespace Engine
