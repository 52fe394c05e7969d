#pragma once

namespace Utilities {

// Reserved for a second kind of routine host; CoroutineUtil is the only one so far.
class CoroutineUtilMEC {};

} // namespace Utilities
