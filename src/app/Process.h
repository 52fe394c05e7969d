#pragma once

namespace Pellbolt {

// What both programs do first, before anything is opened: opens the closed standard streams, and ignores the signals
// by which a write into a pipe that nobody reads any more, or past the file-size limit, would end the program before
// it has saved. Such a write fails instead, and a save that it fails says why, as on a full disk. False where a stream
// cannot be opened.
[[nodiscard]] bool PrepareTheProcess();

// Opens on /dev/null whichever of stdin, stdout and stderr the program was started without. Otherwise the first files
// and sockets that it opens would take their places, and its output would go into them. Call it before anything else
// is opened; false where /dev/null cannot be opened.
[[nodiscard]] bool OpenClosedStandardStreams();

} // namespace Pellbolt
