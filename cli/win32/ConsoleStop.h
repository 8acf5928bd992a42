#pragma once

#include "StopFlag.h"

namespace voxtane {

// Ctrl+C, Ctrl+Break and closing the console (or logging off, or shutting down) ask the
// run to stop from now on, so that it can end after its last whole line: the flag
// returned is set to STATUS_CONTROL_C_EXIT, the status of any Windows program stopped
// this way. Ctrl+C the program was started with ignored stays ignored. A second Ctrl+C or
// Ctrl+Break ends the program at once, for a reader that never takes the last block.
// When the console closes, Windows ends the program a few seconds after telling it; the
// run has until just before then to end on its own.
const StopFlag& CatchConsoleStops();

} // namespace voxtane
