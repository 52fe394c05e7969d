/*
 * Turns the command line into session options and runs a script from a file or from standard
 * input. Options may come before or after the script's name, and the run starts once all of them
 * are read. Errors are thrown up to RunReportingFailure in main.
 */
#include "app/CommandLine.h"
#include "app/Process.h"
#include "play/Script.h"

#include <fstream>
#include <iostream>

using namespace Pellbolt;

namespace {

constexpr const char* USAGE = "Usage: pellbolt-play [--data-dir DIR] [--seed N] [--size WxH] [SCRIPT]";

int Run(CommandLine arguments) {
    Play::Session::Options options;
    std::ifstream file;
    while (const auto argument = arguments.Next()) {
        if (argument == "--data-dir")
            options.dataFolder = arguments.Value();
        else if (argument == "--seed")
            options.seed = ParseNumber<std::uint64_t>(arguments.Value());
        else if (argument == "--size")
            options.size = arguments.ScreenSize();
        else if (argument == "--help")
            return std::puts(USAGE) < 0;
        else if (argument->starts_with('-') || file.is_open())
            arguments.RejectLast();
        else if (file.open(*argument); !file)
            throw std::runtime_error("cannot read " + *argument);
    }
    Play::Script(options, std::cout).Run(file.is_open() ? file : std::cin);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!PrepareTheProcess())
        return 1;
    return RunReportingFailure("pellbolt-play", [&] { return Run({argc, argv}); });
}
