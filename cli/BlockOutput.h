#pragma once

#include "OutputChannel.h"
#include "StopFlag.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace voxtane {

// A stop was asked for: what was appended before is written, whole.
struct OutputStopped {};

// Collects bytes and writes them to a channel in large blocks, so that a long run costs
// few system calls and holds one block of memory whatever its size. A piece given to one
// Append is never cut by a block boundary, so each block ends where a piece ends.
class BlockOutput {
public:
    static constexpr std::size_t BlockSize = 64 * 1024;

    // Once *stop is non-zero, Append writes what the output holds and throws
    // OutputStopped instead of taking the piece.
    explicit BlockOutput(OutputChannel& channel, const StopFlag* stop = nullptr);
    BlockOutput(const BlockOutput&) = delete;
    BlockOutput& operator=(const BlockOutput&) = delete;

    // Throws OutputClosed or OutputFailed when a block cannot be written.
    void Append(std::string_view piece);
    // One piece given in two parts, such as a line and its line end.
    void Append(std::string_view head, std::string_view tail);
    // `count` lines of one length, back to back in `lines`, each followed by `lineEnd`:
    // each line and its end are one piece, copied straight into the block.
    void AppendLines(std::string_view lines, std::size_t count, std::string_view lineEnd);
    void Flush();

private:
    // Writes what the output holds and throws OutputStopped once a stop was asked for.
    void StopIfAsked();

    OutputChannel& channel_;
    const StopFlag* stop_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;  // bytes held in buffer_
};

} // namespace voxtane
