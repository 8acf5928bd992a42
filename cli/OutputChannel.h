#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace voxtane {

// The reader of the output went away (a closed pipe): nothing more is wanted.
struct OutputClosed {};

// The output could not be written for another reason (a full disk, say). what() is the
// system's words for it, in the language of the run's messages where the system has them.
class OutputFailed : public std::runtime_error {
public:
    explicit OutputFailed(const std::string& reason) : std::runtime_error(reason) {}
};

// Where the program's bytes go: its standard output or error stream on one system, or a
// buffer in a test. The bytes are UTF-8 text.
class OutputChannel {
public:
    virtual ~OutputChannel() = default;

    // Writes all of the bytes, waiting for room as long as it takes. Throws OutputClosed
    // or OutputFailed. A call is never given part of a UTF-8 character.
    virtual void Write(std::string_view bytes) = 0;
};

} // namespace voxtane
