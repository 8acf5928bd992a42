#pragma once

#include "Catalogue.h"
#include "GenArgument.h"
#include "OutputChannel.h"
#include "RandomSource.h"
#include "StopFlag.h"

#include <string>
#include <vector>

namespace voxtane {

inline constexpr int GenExitDone = 0;
inline constexpr int GenExitGaveUp = 1;  // the lines made before it are written
inline constexpr int GenExitUsage = 2;
inline constexpr int GenExitOutputFailed = 3;

// Runs voxtane-gen on the arguments after its name, UTF-8 text: the lines or texts go to
// out, the messages, from the catalogue, to err. Returns the exit status. A closed output
// ends the run quietly. Once *stop is non-zero, the lines end after the last whole one and
// the status is *stop.
int RunGenProgram(const std::vector<GenArgument>& arguments, const Catalogue& messages, RandomSource& random,
                  OutputChannel& out, OutputChannel& err, const StopFlag* stop = nullptr);
int RunGenProgram(const std::vector<std::string>& arguments, const Catalogue& messages, RandomSource& random,
                  OutputChannel& out, OutputChannel& err, const StopFlag* stop = nullptr);

} // namespace voxtane
