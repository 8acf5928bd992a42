#include "BlockOutput.h"

#include <algorithm>
#include <cstring>

namespace voxtane {

namespace {

// Copies one line of a run. A call of memcpy for each short line costs more than the copy
// itself, so a line of 32 bytes or more goes in fixed 32-byte pieces, which the compiler
// makes into a few vector moves, the last piece overlapping the one before.
void CopyLine(const char* from, std::size_t size, char* to)
{
    constexpr std::size_t Piece = 32;
    if (size < Piece) {
        std::memcpy(to, from, size);
        return;
    }
    for (std::size_t done = 0; done + Piece < size; done += Piece)
        std::memcpy(to + done, from + done, Piece);
    std::memcpy(to + size - Piece, from + size - Piece, Piece);
}

} // namespace

BlockOutput::BlockOutput(OutputChannel& channel, const StopFlag* stop)
    : channel_(channel), stop_(stop), buffer_(std::make_unique_for_overwrite<char[]>(BlockSize))
{
}

void BlockOutput::StopIfAsked()
{
    if (stop_ && stop_->load(std::memory_order_relaxed) != 0) {
        Flush();
        throw OutputStopped{};
    }
}

void BlockOutput::Append(std::string_view piece)
{
    Append(piece, {});
}

void BlockOutput::Append(std::string_view head, std::string_view tail)
{
    StopIfAsked();
    const std::size_t size = head.size() + tail.size();
    if (size_ + size > BlockSize) {
        Flush();
        // A piece as large as a block goes out as it stands rather than through the buffer.
        if (size >= BlockSize) {
            channel_.Write(head);
            if (!tail.empty())
                channel_.Write(tail);
            return;
        }
    }
    std::copy(head.begin(), head.end(), buffer_.get() + size_);
    std::copy(tail.begin(), tail.end(), buffer_.get() + size_ + head.size());
    size_ += size;
}

void BlockOutput::AppendLines(std::string_view lines, std::size_t count, std::string_view lineEnd)
{
    const std::size_t length = count == 0 ? 0 : lines.size() / count;
    const std::size_t stride = length + lineEnd.size();
    for (std::size_t done = 0; done < count;) {
        const std::size_t fit = stride == 0 ? count - done : std::min(count - done, (BlockSize - size_) / stride);
        if (fit == 0) {
            // A full block goes out; a line longer than a block goes as Append takes it.
            if (size_ > 0)
                Flush();
            else
                Append(lines.substr(done++ * length, length), lineEnd);
            continue;
        }
        StopIfAsked();
        char* to = buffer_.get() + size_;
        for (std::size_t line = done; line < done + fit; ++line, to += stride) {
            CopyLine(lines.data() + line * length, length, to);
            std::copy(lineEnd.begin(), lineEnd.end(), to + length);
        }
        size_ += fit * stride;
        done += fit;
    }
}

void BlockOutput::Flush()
{
    if (size_ == 0)
        return;
    channel_.Write({buffer_.get(), size_});
    size_ = 0;
}

} // namespace voxtane
