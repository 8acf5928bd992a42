#pragma once

#include "DrawPath.h"

#include <string>

namespace voxtane {

// The name of the variable with which voxtane-gen and the benchmarks may be told which draw
// path to take. The window never reads it.
inline constexpr char DrawPathVariable[] = "VOXTANE_DRAW";

struct DrawPathChoice {
    DrawPath path = DrawPath::Portable;
    std::string warning;  // one line, ending in a newline, when the request was not followed
};

// The path to take for the variable's value (nullptr when it is not set): the one it
// names when the processor has it, else the best one with a warning saying why.
// `supported` tells the paths the processor has.
DrawPathChoice ChooseDrawPath(const char* requested, bool (*supported)(DrawPath) = DrawPathSupported);

} // namespace voxtane
