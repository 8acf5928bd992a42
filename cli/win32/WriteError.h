#pragma once

#include "Catalogue.h"

#include <string>

namespace voxtane {

// Throws for a write that failed with the Windows error given: OutputClosed when the
// reader of a pipe went away, else OutputFailed: for a Japanese user in Windows' words, in
// Japanese; for any other in the words Linux uses for the same fault where there is one,
// so that a script sees the same message on both systems.
[[noreturn]] void ThrowWriteError(unsigned long error);

// Windows' words for an NTSTATUS (ntdll's messages), in its display language, with the
// status in hexadecimal; the status alone where Windows has no words for it.
std::string NtStatusText(unsigned long status, const Catalogue& messages);

} // namespace voxtane
