#pragma once

#include "BlockOutput.h"
#include "LineSink.h"

#include <string_view>

namespace voxtane {

// Writes the generator's code page 932 lines as UTF-8 lines, each with the given end. Lines
// known to be ASCII, which both encodings spell alike, go out as they are, unread.
class Utf8LineSink final : public LineSink {
public:
    Utf8LineSink(BlockOutput& output, std::string_view lineEnd);

    void TakeLine(std::string_view line) override;
    void TakeAsciiLines(std::string_view lines, std::size_t count) override;

private:
    BlockOutput& output_;
    std::string_view lineEnd_;
};

} // namespace voxtane
