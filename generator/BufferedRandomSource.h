#pragma once

#include "RandomSource.h"

#include <array>
#include <cstddef>

namespace voxtane {

// A system CSPRNG behind RandomSource: bytes taken from a buffer that is refilled 64 KiB at
// a time, the size at which the CSPRNG runs at full speed and a draw costs no system call.
// Used bytes are wiped at once and unused ones before a refill, so the buffer holds zeros
// whenever it is filled. Each system's source says only how the buffer is filled.
class BufferedRandomSource : public RandomSource {
public:
    static constexpr std::size_t BlockSize = 64 * 1024;

    BufferedRandomSource() = default;
    ~BufferedRandomSource() override;

    // A copy would hand out the same bytes twice.
    BufferedRandomSource(const BufferedRandomSource&) = delete;
    BufferedRandomSource& operator=(const BufferedRandomSource&) = delete;

    // Throws std::runtime_error when the system gives no random bytes.
    std::span<const unsigned char> UnusedBytes() final;
    void Use(std::size_t count) final;

    // Drops the buffered bytes, so that the next draw reads fresh output of the CSPRNG.
    void Randomize() final;

protected:
    // Fills the whole buffer, which holds zeros, from the CSPRNG; throws when it cannot.
    virtual void Fill(std::span<unsigned char> zeros) = 0;
    // True when the buffered bytes may no longer be handed out, though unused.
    virtual bool Stale() const { return false; }
    // Called by Randomize(): a CSPRNG with state of its own renews it.
    virtual void Freshen() {}

private:
    void Refill();

    std::array<unsigned char, BlockSize> buffer_{};
    std::size_t next_ = buffer_.size();  // first unused byte; none until the first draw
};

} // namespace voxtane
