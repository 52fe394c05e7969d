/*
 * Describes the computer and the build in short texts, taken from files that Linux keeps and from
 * the kernel's own names for itself. A file that is missing or empty gives an empty line, which is
 * the sign to fall back on those names.
 */
#include "engine/device/Device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace Engine::Device {
namespace {

std::string FirstLine(const std::filesystem::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

} // namespace

std::string Model() {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? fmt::format("{} computer", System().machine) : product;
}

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

// The same machine id gives the same sixteen hex digits at each call; without one, the host name
// decides.
std::string UniqueId() {
    const std::string machine = FirstLine("/etc/machine-id");
    return fmt::format("{:016x}",
                       std::hash<std::string>{}("device " + (machine.empty() ? System().nodename : machine)));
}

std::string Version() {
    return PELLBOLT_VERSION;
}

// Two decimal digits for each part after the first, so "1.4.12" becomes 10412.
int VersionCode() {
    std::istringstream parts(Version());
    int code = 0;
    for (std::string part; std::getline(parts, part, '.');)
        code = code * 100 + std::stoi(part);
    return code;
}

} // namespace Engine::Device
