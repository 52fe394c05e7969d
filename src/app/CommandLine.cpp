/*
 * Reads a program's arguments from front to back and turns exceptions into an exit status. Next
 * remembers what it took, so that Value and RejectLast can name the option at fault.
 */
#include "app/CommandLine.h"

#include <cstdio>

namespace Pellbolt {
namespace {

constexpr int SMALLEST_HEIGHT = 320;
constexpr int LARGEST_HEIGHT = 4096;
// 9:19.5 and 3:4, give or take a rounded pixel.
constexpr float NARROWEST = 0.46f;
constexpr float WIDEST = 0.752f;

} // namespace

std::optional<std::string> CommandLine::Next() {
    if (mRest.empty())
        return std::nullopt;
    mLast = mRest.front();
    mRest = mRest.subspan(1);
    return mLast;
}

std::string CommandLine::Value() {
    // Checked before Next replaces mLast, so the message names the option. An empty argument
    // counts as missing.
    if (mRest.empty() || *mRest.front() == '\0')
        throw std::runtime_error(mLast + " needs a value");
    return *Next();
}

Engine::Vec2 CommandLine::ScreenSize() {
    const std::string text = Value();
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos)
        throw std::runtime_error("a size is WIDTHxHEIGHT, such as 720x1280");
    const Engine::Vec2 size{static_cast<float>(ParseNumber<int>(text.substr(0, cross))),
                            static_cast<float>(ParseNumber<int>(text.substr(cross + 1)))};
    // The height comes first, so a zero never divides. 720x1280 gives 0.5625 and passes; 1280x720
    // gives 1.78 and is refused.
    if (size.y < SMALLEST_HEIGHT || size.y > LARGEST_HEIGHT || size.x / size.y < NARROWEST || size.x / size.y > WIDEST)
        throw std::runtime_error("the size must be a portrait from 9:19.5 to 3:4, and 320 to 4096 pixels tall");
    return size;
}

void CommandLine::RejectLast() const {
    throw std::runtime_error("unknown option " + mLast + " (try --help)");
}

int RunReportingFailure(const char* name, const std::function<int()>& program,
                        const std::function<void(const std::exception&)>& alsoTell) {
    try {
        return program();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", name, failure.what());
        // The line is out before alsoTell runs, however long that takes.
        std::fflush(stderr);
        if (alsoTell)
            alsoTell(failure);
        return 1;
    }
}

} // namespace Pellbolt
