#include "FdOutput.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace voxtane {

namespace {

// Waits until a descriptor in non-blocking mode takes bytes again. An error or hang-up it
// reports is left to the next write, which names it.
void WaitUntilWritable(int fd)
{
    pollfd wanted{fd, POLLOUT, 0};
    while (::poll(&wanted, 1, -1) < 0) {
        if (errno != EINTR && errno != EAGAIN)
            throw OutputFailed(errno);
    }
}

} // namespace

OutputFailed::OutputFailed(int error)
    : std::runtime_error(std::string("write error: ") + std::strerror(error))
{
}

FdOutput::FdOutput(int fd, const volatile std::sig_atomic_t* stop) : fd_(fd), stop_(stop)
{
    buffer_.reserve(BlockSize);
}

void FdOutput::Append(std::string_view piece)
{
    Append(piece, {});
}

void FdOutput::Append(std::string_view head, std::string_view tail)
{
    if (stop_ && *stop_ != 0) {
        Flush();
        throw OutputStopped{};
    }
    const std::size_t size = head.size() + tail.size();
    if (buffer_.size() + size > BlockSize) {
        Flush();
        // A piece as large as a block goes out as it stands rather than through the buffer.
        if (size >= BlockSize) {
            WriteAll(head);
            WriteAll(tail);
            return;
        }
    }
    buffer_.append(head);
    buffer_.append(tail);
}

void FdOutput::Flush()
{
    WriteAll(buffer_);
    buffer_.clear();
}

void FdOutput::WriteAll(std::string_view bytes)
{
    // A signal that breaks into a write does not cut the block: the rest goes out too.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                WaitUntilWritable(fd_);
                continue;
            }
            if (errno == EPIPE)
                throw OutputClosed{};
            throw OutputFailed(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace voxtane
