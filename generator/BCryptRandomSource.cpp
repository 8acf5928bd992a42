#include "BCryptRandomSource.h"

#include "SecureWipe.h"

#include <windows.h>
#include <bcrypt.h>

#include <cassert>
#include <cstdio>
#include <stdexcept>

namespace voxtane {

BCryptRandomSource::~BCryptRandomSource()
{
    SecureWipe(buffer_.data(), buffer_.size());
}

std::span<const unsigned char> BCryptRandomSource::UnusedBytes()
{
    if (next_ == buffer_.size())
        Refill();
    return std::span(buffer_).subspan(next_);
}

void BCryptRandomSource::Use(std::size_t count)
{
    assert(count <= buffer_.size() - next_);
    SecureWipe(buffer_.data() + next_, count);
    next_ += count;
}

void BCryptRandomSource::Randomize()
{
    SecureWipe(buffer_.data(), buffer_.size());
    next_ = buffer_.size();
}

void BCryptRandomSource::Refill()
{
    const NTSTATUS status = BCryptGenRandom(nullptr, buffer_.data(), static_cast<ULONG>(buffer_.size()),
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (!BCRYPT_SUCCESS(status)) {
        // The buffer stays used up, so a later call asks the system again rather than
        // handing out what a failed call left in it.
        SecureWipe(buffer_.data(), buffer_.size());
        char message[64];
        std::snprintf(message, sizeof message, "BCryptGenRandom failed with status 0x%08lX",
                      static_cast<unsigned long>(status));
        throw std::runtime_error(message);
    }
    next_ = 0;
}

} // namespace voxtane
