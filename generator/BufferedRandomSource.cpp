#include "BufferedRandomSource.h"

#include "SecureWipe.h"

#include <cassert>

namespace voxtane {

BufferedRandomSource::~BufferedRandomSource()
{
    SecureWipe(buffer_.data(), buffer_.size());
}

std::span<const unsigned char> BufferedRandomSource::UnusedBytes()
{
    if (next_ == buffer_.size() || Stale())
        Refill();
    return std::span(buffer_).subspan(next_);
}

void BufferedRandomSource::Use(std::size_t count)
{
    assert(count <= buffer_.size() - next_);
    SecureWipe(buffer_.data() + next_, count);
    next_ += count;
}

void BufferedRandomSource::Randomize()
{
    SecureWipe(buffer_.data(), buffer_.size());
    next_ = buffer_.size();
    Freshen();
}

void BufferedRandomSource::Refill()
{
    // Used up until the fill succeeds, so that after a failure a later call asks the
    // system again rather than handing out what the failed call left.
    SecureWipe(buffer_.data() + next_, buffer_.size() - next_);
    next_ = buffer_.size();
    try {
        Fill(buffer_);
    } catch (...) {
        SecureWipe(buffer_.data(), buffer_.size());
        throw;
    }
    next_ = 0;
}

} // namespace voxtane
