#pragma once

#include "game/ports/Port.h"

#include <string>

namespace Pellbolt {

// Where the rules report what the player did.
class AnalyticsPort : public Port<AnalyticsPort> {
public:
    virtual void LogEvent(const std::string& /*name*/, const std::string& /*paramName*/,
                          const std::string& /*paramValue*/) {}
};

} // namespace Pellbolt
