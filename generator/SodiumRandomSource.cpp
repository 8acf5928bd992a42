#include "SodiumRandomSource.h"

#include <sodium.h>

#include <stdexcept>

namespace voxtane {

namespace {

void InitialiseSodiumOnce()
{
    static const bool initialised = [] {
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
    if (n < 1 || n > MaxRange)
        throw std::out_of_range("uniform: range must be 1..256");
    // Bytes at or above the largest multiple of n would favour the low results: reject them.
    const std::uint32_t limit = MaxRange - MaxRange % n;
    for (;;) {
        if (next_ == buffer_.size())
            Refill();
        const std::uint32_t byte = buffer_[next_++];
        if (byte < limit)
            return byte % n;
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
