#pragma once

namespace Lumafen::Utils {

// Gives the memory that has been freed back to the system.
void CollectGC();

} // namespace Lumafen::Utils
