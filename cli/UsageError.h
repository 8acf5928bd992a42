#pragma once

#include <string>

namespace voxtane {

// A command line voxtane-gen cannot follow: one line that says what is wrong, without
// the program's name.
struct UsageError {
    std::string Message;
};

} // namespace voxtane
