#include "Utf8LineSink.h"

#include "Cp932.h"

namespace voxtane {

Utf8LineSink::Utf8LineSink(BlockOutput& output, std::string_view lineEnd)
    : output_(output), lineEnd_(lineEnd)
{
}

// A line and its end go in as one piece, so that a block, and an output stopped by a
// signal, ends on a whole line.
void Utf8LineSink::TakeLine(std::string_view line)
{
    output_.Append(Cp932ToUtf8(line), lineEnd_);
}

void Utf8LineSink::TakeAsciiLines(std::string_view lines, std::size_t count)
{
    output_.AppendLines(lines, count, lineEnd_);
}

} // namespace voxtane
