#pragma once

#include "RandomSource.h"

#include <array>
#include <cstddef>

namespace voxtane {

// The program's random source on Windows: bytes from the system's preferred CSPRNG
// (BCryptGenRandom), taken from a buffer that is refilled 64 KiB at a time, so that a draw
// costs no system call. Used bytes are wiped at once.
class BCryptRandomSource final : public RandomSource {
public:
    static constexpr std::size_t BlockSize = 64 * 1024;

    BCryptRandomSource() = default;
    ~BCryptRandomSource() override;

    // A copy would hand out the same bytes twice.
    BCryptRandomSource(const BCryptRandomSource&) = delete;
    BCryptRandomSource& operator=(const BCryptRandomSource&) = delete;

    // Throws std::runtime_error when the system gives no random bytes.
    std::span<const unsigned char> UnusedBytes() override;
    void Use(std::size_t count) override;

    // Drops the buffered bytes, so that the next draw reads fresh output of the CSPRNG.
    void Randomize() override;

private:
    void Refill();

    std::array<unsigned char, BlockSize> buffer_;
    std::size_t next_ = buffer_.size();  // first unused byte; none until the first draw
};

} // namespace voxtane
