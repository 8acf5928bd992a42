#include "SodiumRandomSource.h"

#include <sodium.h>

#include <stdexcept>

namespace voxtane {

namespace {

// Selects libsodium's internal generator before the first initialisation. The default
// backend asks the kernel for every 256 bytes, some 5,400 system calls for the largest
// batch, and its draws alone then take longer than a batch may. The internal one is
// ChaCha20 keyed from the kernel's getrandom, re-keyed from its own output after every
// call, so earlier output cannot be recovered from its state; it stops a forked child
// that would repeat the parent's stream. The choice holds for the whole process, which
// is why it precedes sodium_init(); nothing else in the program uses libsodium.
void InitialiseSodiumOnce()
{
    static const bool initialised = [] {
        randombytes_set_implementation(&randombytes_internal_implementation);
        return sodium_init() >= 0;
    }();
    if (!initialised)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

SodiumRandomSource::SodiumRandomSource()
{
    InitialiseSodiumOnce();
}

SodiumRandomSource::~SodiumRandomSource()
{
    sodium_memzero(buffer_.data(), buffer_.size());
}

std::uint32_t SodiumRandomSource::uniform(std::uint32_t n)
{
    if (n != range_) {
        if (n < 1 || n > MaxRange)
            throw std::out_of_range("uniform: range must be 1..256");
        range_ = n;
        threshold_ = MaxRange % n;
    }
    for (;;) {
        if (next_ == buffer_.size())
            Refill();
        const std::uint32_t result = FromByte(buffer_[next_++], n, threshold_);
        if (result != n)
            return result;
    }
}

void SodiumRandomSource::Randomize()
{
    sodium_memzero(buffer_.data(), buffer_.size());
    next_ = buffer_.size();
}

void SodiumRandomSource::Refill()
{
    randombytes_buf(buffer_.data(), buffer_.size());
    next_ = 0;
}

} // namespace voxtane
