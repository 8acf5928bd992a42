#pragma once

#include "RandomSource.h"

#include <csignal>
#include <string>
#include <vector>

namespace voxtane {

inline constexpr int GenExitDone = 0;
inline constexpr int GenExitGaveUp = 1;  // the lines made before it are written
inline constexpr int GenExitUsage = 2;
inline constexpr int GenExitOutputFailed = 3;

// Runs voxtane-gen on the arguments after its name: the lines or texts go to outFd, the
// messages to errFd. Returns the exit status. A closed output ends the run quietly. Once
// *stopSignal is non-zero (the number of a signal caught), the lines end after the last
// whole one and the status is the shell's for that signal, 128 + its number.
int RunGenProgram(const std::vector<std::string>& arguments, RandomSource& random, int outFd,
                  int errFd, const volatile std::sig_atomic_t* stopSignal = nullptr);

} // namespace voxtane
