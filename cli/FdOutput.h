#pragma once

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

// Collects bytes and writes them to a file descriptor in large blocks, so that a long run
// costs few system calls and holds one block of memory whatever its size.
class FdOutput {
public:
    static constexpr std::size_t BlockSize = 64 * 1024;

    explicit FdOutput(int fd);
    FdOutput(const FdOutput&) = delete;
    FdOutput& operator=(const FdOutput&) = delete;

    // Throws OutputClosed or OutputFailed when a block cannot be written.
    void Append(std::string_view bytes);
    void Flush();

private:
    void WriteAll(std::string_view bytes);

    int fd_;
    std::string buffer_;
};

} // namespace voxtane
