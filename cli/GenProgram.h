#pragma once

#include "RandomSource.h"

#include <string>
#include <vector>

namespace voxtane {

inline constexpr int GenExitDone = 0;
inline constexpr int GenExitGaveUp = 1;  // the lines made before it are written
inline constexpr int GenExitUsage = 2;
inline constexpr int GenExitOutputFailed = 3;

// Runs voxtane-gen on the arguments after its name: the lines or texts go to outFd, the
// messages to errFd. Returns the exit status. A closed output ends the run quietly.
int RunGenProgram(const std::vector<std::string>& arguments, RandomSource& random, int outFd,
                  int errFd);

} // namespace voxtane
