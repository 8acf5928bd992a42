#include "FdOutput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace voxtane {

OutputFailed::OutputFailed(int error)
    : std::runtime_error(std::string("write error: ") + std::strerror(error))
{
}

FdOutput::FdOutput(int fd) : fd_(fd)
{
    buffer_.reserve(BlockSize);
}

void FdOutput::Append(std::string_view bytes)
{
    if (buffer_.size() + bytes.size() > BlockSize) {
        Flush();
        // A piece as large as a block goes out as it stands rather than through the buffer.
        if (bytes.size() >= BlockSize) {
            WriteAll(bytes);
            return;
        }
    }
    buffer_.append(bytes);
}

void FdOutput::Flush()
{
    WriteAll(buffer_);
    buffer_.clear();
}

void FdOutput::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE)
                throw OutputClosed{};
            throw OutputFailed(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace voxtane
