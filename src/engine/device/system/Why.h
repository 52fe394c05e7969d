#pragma once

#include <string>
#include <system_error>

namespace Engine {

// The system's own words for an error number, for the lines that say why a call failed.
inline std::string Why(int error) {
    return std::generic_category().message(error);
}

} // namespace Engine
