#pragma once

#include "Catalogue.h"
#include "GenArgument.h"
#include "OutputChannel.h"
#include "RandomSource.h"
#include "RandomSourceFailure.h"
#include "StopFlag.h"

#include <string>
#include <vector>

namespace voxtane {

inline constexpr int GenExitDone = 0;
inline constexpr int GenExitGaveUp = 1;  // the lines made before it are written
inline constexpr int GenExitUsage = 2;
inline constexpr int GenExitOutputFailed = 3;
inline constexpr int GenExitRandomFailed = 4;  // the lines made before it are written

// Runs voxtane-gen on the arguments after its name, UTF-8 text: the lines or texts go to
// out, the messages, from the catalogue, to err. Returns the exit status. A closed output
// ends the run quietly. Once *stop is non-zero, the lines end after the last whole one and
// the status is *stop.
int RunGenProgram(const std::vector<GenArgument>& arguments, const Catalogue& messages, RandomSource& random,
                  OutputChannel& out, OutputChannel& err, const StopFlag* stop = nullptr);
// Says on err that the random source failed, with the system's reason; returns
// GenExitRandomFailed. For a failure of the source before the run, as it is set up.
int ReportRandomSourceFailure(const RandomSourceFailure& failure, const Catalogue& messages, OutputChannel& err);

int RunGenProgram(const std::vector<std::string>& arguments, const Catalogue& messages, RandomSource& random,
                  OutputChannel& out, OutputChannel& err, const StopFlag* stop = nullptr);

} // namespace voxtane
