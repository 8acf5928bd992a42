#pragma once

#include <cstddef>

namespace voxtane {

// How to write to a pipe in no-wait mode, which takes nothing while it has no room and
// cannot be waited on until it has. After each write it says how long to pause before the
// next, so that the writes follow the reader: a pipe that stays full is tried first at once
// (a fast reader empties it in microseconds), then after sleeps that double up to a cap (a
// slow or resting reader costs next to no processor time); any progress starts over.
// Wine's pipes take a no-wait write only whole, or the part that a waiting read asks for.
// So a write that takes nothing halves the piece offered next, until it fits the room the
// pipe has, and a piece taken whole doubles it again; but the piece never gets smaller than
// what a read has taken, so that a waiting read still gets all it asks for.
class NoWaitPacing {
public:
    static constexpr std::size_t SmallestPiece = 512;
    static constexpr int Yields = 8;          // pauses that only give up the processor
    static constexpr unsigned LongestSleepMs = 16;

    struct Pause {
        bool Yield = false;        // give up the processor once
        unsigned SleepMs = 0;      // or sleep this long; neither: write again at once
    };

    explicit NoWaitPacing(std::size_t largestPiece);

    // The most the next write offers, of `left` bytes.
    std::size_t Piece(std::size_t left) const;
    // After a write that offered `offered` bytes and took `taken`.
    Pause AfterWrite(std::size_t offered, std::size_t taken);

private:
    std::size_t largest_;
    std::size_t piece_;
    std::size_t floor_;
    int idle_ = 0;  // writes in a row that took nothing
};

} // namespace voxtane
