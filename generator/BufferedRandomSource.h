#pragma once

#include "RandomSource.h"
#include "SecretPages.h"

#include <cstddef>

namespace voxtane {

// A system CSPRNG behind RandomSource: bytes taken from a buffer that is refilled 64 KiB at
// a time, the size at which the CSPRNG runs at full speed and a draw costs no system call.
// The buffer is on secret pages. Used bytes are wiped at once and unused ones before a
// refill, so the buffer holds zeros whenever it is filled, and only bytes not yet handed out
// otherwise. Each system's source says only how the buffer is filled.
class BufferedRandomSource : public RandomSource {
public:
    static constexpr std::size_t BlockSize = 64 * 1024;

    BufferedRandomSource();

    // A copy would hand out the same bytes twice.
    BufferedRandomSource(const BufferedRandomSource&) = delete;
    BufferedRandomSource& operator=(const BufferedRandomSource&) = delete;

    // Throws RandomSourceFailure when the system gives no random bytes.
    std::span<const unsigned char> UnusedBytes() final;
    // Throws std::out_of_range when `count` is more than UnusedBytes() holds.
    void Use(std::size_t count) final;

    // Wipes the buffered bytes and the CSPRNG's own state, so that the next draw reads
    // fresh output of a new seed.
    void Randomize() final;

protected:
    // Fills the whole buffer, which holds zeros, from the CSPRNG; throws when it cannot.
    virtual void Fill(std::span<unsigned char> zeros) = 0;
    // True when the buffered bytes may no longer be handed out, though unused.
    virtual bool Stale() const { return false; }
    // Called by Randomize(): a CSPRNG with state of its own wipes it.
    virtual void Freshen() {}

private:
    void Refill();

    SecretPages pages_;
    std::span<unsigned char> buffer_;
    std::size_t next_ = BlockSize;  // first unused byte; none until the first draw
};

} // namespace voxtane
