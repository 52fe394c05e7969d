#pragma once

#include "bake/Job.h"

namespace Bake {

// Has the script turn a tune or a recipe into an Ogg file of the same name.
Product BakeSound(const Path& source, const Path& script);

} // namespace Bake
