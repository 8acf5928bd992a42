#include "BlockOutput.h"

namespace voxtane {

BlockOutput::BlockOutput(OutputChannel& channel, const StopFlag* stop) : channel_(channel), stop_(stop)
{
    buffer_.reserve(BlockSize);
}

void BlockOutput::Append(std::string_view piece)
{
    Append(piece, {});
}

void BlockOutput::Append(std::string_view head, std::string_view tail)
{
    if (stop_ && stop_->load(std::memory_order_relaxed) != 0) {
        Flush();
        throw OutputStopped{};
    }
    const std::size_t size = head.size() + tail.size();
    if (buffer_.size() + size > BlockSize) {
        Flush();
        // A piece as large as a block goes out as it stands rather than through the buffer.
        if (size >= BlockSize) {
            channel_.Write(head);
            if (!tail.empty())
                channel_.Write(tail);
            return;
        }
    }
    buffer_.append(head);
    buffer_.append(tail);
}

void BlockOutput::Flush()
{
    if (buffer_.empty())
        return;
    channel_.Write(buffer_);
    buffer_.clear();
}

} // namespace voxtane
