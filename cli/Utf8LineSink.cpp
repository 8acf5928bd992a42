#include "Utf8LineSink.h"

#include "Cp932.h"

#include <algorithm>

namespace voxtane {

Utf8LineSink::Utf8LineSink(BlockOutput& output, std::string_view lineEnd)
    : output_(output), lineEnd_(lineEnd)
{
}

void Utf8LineSink::TakeLine(std::string_view line)
{
    // Code page 932 and UTF-8 agree on ASCII, which is all a length-mode line holds.
    const bool ascii = std::all_of(line.begin(), line.end(),
                                   [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    // A line and its end go in as one piece, so that a block, and an output stopped by a
    // signal, ends on a whole line.
    if (ascii)
        output_.Append(line, lineEnd_);
    else
        output_.Append(Cp932ToUtf8(line), lineEnd_);
}

} // namespace voxtane
