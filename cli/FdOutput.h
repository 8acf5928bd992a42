#pragma once

#include <csignal>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace voxtane {

// The reader of the output went away (a closed pipe): nothing more is wanted.
struct OutputClosed {};

// The output could not be written for another reason (a full disk, say).
class OutputFailed : public std::runtime_error {
public:
    explicit OutputFailed(int error);
};

// A stop was asked for (a signal arrived): what was appended before is written, whole.
struct OutputStopped {};

// Collects bytes and writes them to a file descriptor in large blocks, so that a long run
// costs few system calls and holds one block of memory whatever its size. A piece given
// to one Append is never cut by a block boundary, so each block ends where a piece ends.
// A descriptor in non-blocking mode is waited on when it is full, like a blocking one.
class FdOutput {
public:
    static constexpr std::size_t BlockSize = 64 * 1024;

    // Once *stop is non-zero (a signal handler sets it), Append writes what the output
    // holds and throws OutputStopped instead of taking the piece.
    explicit FdOutput(int fd, const volatile std::sig_atomic_t* stop = nullptr);
    FdOutput(const FdOutput&) = delete;
    FdOutput& operator=(const FdOutput&) = delete;

    // Throws OutputClosed or OutputFailed when a block cannot be written.
    void Append(std::string_view piece);
    // One piece given in two parts, such as a line and its line end.
    void Append(std::string_view head, std::string_view tail);
    void Flush();

private:
    void WriteAll(std::string_view bytes);

    int fd_;
    const volatile std::sig_atomic_t* stop_;
    std::string buffer_;
};

} // namespace voxtane
