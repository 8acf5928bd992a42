#pragma once

#include <string_view>

namespace voxtane {

// Receives the generated lines, each one whole, in order. A line is a code page 932
// byte string without a line end.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void TakeLine(std::string_view line) = 0;
};

} // namespace voxtane
