#include "BufferedRandomSource.h"

#include "SecureWipe.h"

#include <stdexcept>

namespace voxtane {

BufferedRandomSource::BufferedRandomSource() : pages_(BlockSize), buffer_(pages_.Bytes()) {}

std::span<const unsigned char> BufferedRandomSource::UnusedBytes()
{
    if (next_ == buffer_.size() || Stale())
        Refill();
    return buffer_.subspan(next_);
}

void BufferedRandomSource::Use(std::size_t count)
{
    // A count past the end would move next_ beyond the buffer and hand out what lies there.
    if (count > buffer_.size() - next_)
        throw std::out_of_range("RandomSource::Use: more bytes than UnusedBytes() held");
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
