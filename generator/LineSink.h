#pragma once

#include <cstddef>
#include <string_view>

namespace voxtane {

// Receives the generated lines, each one whole, in order. A line is a code page 932
// byte string without a line end.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void TakeLine(std::string_view line) = 0;

    // `count` lines of one length, back to back in `lines`, ASCII by construction, so that
    // a sink need not read them again to know it. By default each goes to TakeLine.
    virtual void TakeAsciiLines(std::string_view lines, std::size_t count)
    {
        const std::size_t length = count == 0 ? 0 : lines.size() / count;
        for (std::size_t line = 0; line < count; ++line)
            TakeLine(lines.substr(line * length, length));
    }
};

} // namespace voxtane
