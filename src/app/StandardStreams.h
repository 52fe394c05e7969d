#pragma once

namespace Pellbolt {

// Opens on /dev/null whichever of stdin, stdout and stderr the program was started without. Otherwise the first files
// and sockets that it opens would take their places, and its output would go into them. Call it before anything else
// is opened; false where /dev/null cannot be opened.
[[nodiscard]] bool OpenClosedStandardStreams();

} // namespace Pellbolt
