#pragma once

#include "StopFlag.h"

namespace voxtane {

// SIGINT, SIGTERM and SIGHUP are caught from now on, so that a run can end after its last
// whole line instead of in the middle of one: the handler only sets the flag returned to
// the shell's status for that signal, 128 + its number. A signal the program was started
// with ignored (nohup, a background job) stays ignored. A second signal of the same kind
// is no longer caught and ends the program at once, for a reader that never takes the
// last block.
const StopFlag& CatchStopSignals();

// When a signal was caught, ends the program by it with its default action, so that the
// caller sees the status the signal would have given. Returns when none was.
void EndByCaughtSignal();

} // namespace voxtane
