#pragma once

#include "OutputChannel.h"

namespace voxtane {

// An output channel on a file descriptor. A descriptor in non-blocking mode is waited on
// when it is full, like a blocking one; a signal that breaks into a write does not cut it.
// A closed pipe (EPIPE, with SIGPIPE ignored) throws OutputClosed.
class FdOutput final : public OutputChannel {
public:
    explicit FdOutput(int fd);

    void Write(std::string_view bytes) override;

private:
    int fd_;
};

} // namespace voxtane
