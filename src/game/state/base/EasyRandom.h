#pragma once

namespace Pellbolt {

// The battle's own random source, which also builds the waves: from min up to, but without, max.
int EasyRandom(int min, int max);

} // namespace Pellbolt
