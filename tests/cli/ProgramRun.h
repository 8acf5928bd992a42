#pragma once

#include <string>

// What one run of voxtane-gen, in the test's own process or as a process of its own, gave.
struct ProgramRun {
    int status = -1;  // the exit status; -1 when it did not exit by itself
    std::string out;
    std::string err;
};
