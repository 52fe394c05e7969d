#pragma once

#include "bake/Job.h"

namespace Bake {

// Checks and copies a JSON source. A language's main text table also yields its six sheets.
Product BakeTable(const std::string& source, const std::string& text);

} // namespace Bake
