#pragma once

#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

// The calls that a fake has taken, each written as "Name(first, second)", or "Name" without arguments.
class CallLog {
public:
    // Of exactly that call, or of that name with any arguments.
    int Count(const std::string& call) const {
        const auto matches = [&call](const std::string& each) { return each == call || each.starts_with(call + "("); };
        return static_cast<int>(std::ranges::count_if(calls, matches));
    }
    bool Saw(const std::string& call) const { return Count(call) > 0; }

    std::vector<std::string> calls;

protected:
    template <class... Args>
    void Note(std::string name, const Args&... args) {
        if constexpr (sizeof...(args) > 0)
            name += fmt::format("({})", fmt::join(std::tie(args...), ", "));
        calls.push_back(std::move(name));
    }
};
