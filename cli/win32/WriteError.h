#pragma once

namespace voxtane {

// Throws for a write that failed with the Windows error given: OutputClosed when the
// reader of a pipe went away, else OutputFailed: for a Japanese user in Windows' words, in
// Japanese; for any other in the words Linux uses for the same fault where there is one,
// so that a script sees the same message on both systems.
[[noreturn]] void ThrowWriteError(unsigned long error);

} // namespace voxtane
