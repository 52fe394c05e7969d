#pragma once

#include "engine/math/Vec.h"

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace Pellbolt {

// Hands out a program's arguments one by one. Whatever is wrong with them is thrown as a line for the user.
class CommandLine {
public:
    CommandLine(int count, char** arguments) : mRest(arguments + 1, arguments + count) {}

    std::optional<std::string> Next();
    // The argument that must follow the option just taken.
    std::string Value();
    // The same, as WIDTHxHEIGHT of a portrait screen.
    Engine::Vec2 ScreenSize();
    [[noreturn]] void RejectLast() const;

private:
    std::span<char*> mRest;
    std::string mLast;
};

template <class T>
T ParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("\"" + std::string(text) + "\" is not a number that fits here");
    return number;
}

// Gives the exit status of `program`; a failure becomes one line on stderr, then whatever `alsoTell` does with it, and
// the status 1.
int RunReportingFailure(const char* name, const std::function<int()>& program,
                        const std::function<void(const std::exception&)>& alsoTell = {});

} // namespace Pellbolt
