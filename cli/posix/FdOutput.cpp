#include "FdOutput.h"

#include "ErrnoReason.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace voxtane {

namespace {

[[noreturn]] void Fail(int error)
{
    throw OutputFailed(ErrnoReason(error));
}

// Waits until a descriptor in non-blocking mode takes bytes again. An error or hang-up it
// reports is left to the next write, which names it.
void WaitUntilWritable(int fd)
{
    pollfd wanted{fd, POLLOUT, 0};
    while (::poll(&wanted, 1, -1) < 0) {
        if (errno != EINTR && errno != EAGAIN)
            Fail(errno);
    }
}

} // namespace

FdOutput::FdOutput(int fd) : fd_(fd)
{
}

void FdOutput::Write(std::string_view bytes)
{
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
            Fail(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace voxtane
