/*
 * Tracks the size of the next no-wait write and the pause after a write, from what each write
 * took.
 */
#include "NoWaitPacing.h"

#include <algorithm>

namespace voxtane {

NoWaitPacing::NoWaitPacing(std::size_t largestPiece)
    : largest_(largestPiece), piece_(largestPiece), floor_(std::min(SmallestPiece, largestPiece))
{
}

std::size_t NoWaitPacing::Piece(std::size_t left) const
{
    return std::min(left, piece_);
}

NoWaitPacing::Pause NoWaitPacing::AfterWrite(std::size_t offered, std::size_t taken)
{
    if (taken > 0) {
        if (taken == offered)
            piece_ = std::min(largest_, piece_ * 2);
        else  // a read that waited took what it asked for: never offer less than that
            floor_ = std::max(floor_, std::min(taken, largest_));
        idle_ = 0;
        return {};
    }
    // A write that took nothing halves the offer, but not below floor_: an offer of 65536 gives
    // 32768 next.
    piece_ = std::max(floor_, offered / 2);
    const int idle = idle_++;
    if (idle < Yields)
        return {true, 0};
    // With Yields at 8, the first eight empty writes in a row only yield; the ninth sleeps 1 ms,
    // then 2, 4 and 8, and 16 ms from the thirteenth on.
    const int doublings = std::min(idle - Yields, 4);
    return {false, std::min(LongestSleepMs, 1u << doublings)};
}

} // namespace voxtane
