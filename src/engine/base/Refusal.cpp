#include "engine/base/Refusal.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// In the order of the kinds.
constexpr auto LINES = std::to_array<const char*>({
    "another game is already running on the data folder {0}",
    "cannot write to the data folder {0}: {1}",
    "cannot read the save {0}: {1}",
    "the save {0} is not a regular file",
    "the asset {0} {1}",
    "the game's assets are missing from {0}",
    "there is no data folder, since neither XDG_DATA_HOME nor HOME is set",
    "there is no display to open a window on ({0})",
    "cannot open an OpenGL window ({0})",
    "the game stopped on an unexpected error: {0}",
    "the game could not be saved as it closed: {0}",
});
static_assert(LINES.size() == Refusal::KIND_COUNT, "one line a kind");

// The failure's line stays one line on stderr.
std::string OneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

Refusal::Refusal(Kind kind, std::vector<std::string> arguments)
    : std::runtime_error(FormatRefusal(LINES.at(static_cast<int>(kind)), arguments)), mKind(kind),
      mArguments(std::move(arguments)) {}

std::string_view Refusal::Title() const {
    return mKind == Kind::SaveFailed ? "Pellbolt could not save" : "Pellbolt cannot start";
}

int RefuseAnyFailure(const std::function<int()>& run) {
    try {
        return run();
    } catch (const Refusal&) {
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
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        return {};
    }
}

} // namespace Engine
