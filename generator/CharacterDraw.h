#pragma once

#include "DrawPath.h"
#include "DrawTable.h"
#include "RandomSource.h"

#include <cstddef>
#include <span>

namespace voxtane {

// Redraws allowed for one character position after its first draw, so a position tests
// at most RetryLimit + 1 candidates before it gives up.
inline constexpr int RetryLimit = 100000;

// How far one pass over a stretch of random bytes got.
struct DrawProgress {
    std::size_t bytesUsed = 0;
    std::size_t charactersDrawn = 0;
    bool gaveUp = false;  // a position tested its last candidate in vain
};

// Turns bytes into characters through the table, in order, until the bytes run out, the
// output is full, or a position gives up. `rejections` counts the rejected candidates of
// the position being drawn, carried from one pass to the next; an accepted character sets
// it back to 0. Positions after the drawn ones may hold scratch bytes.
// Takes the process's CurrentDrawPath(); every path gives the same result.
DrawProgress DrawFromBytes(const DrawTable& table, std::span<const unsigned char> bytes,
                           std::span<char> out, int& rejections);

// On any processor: 64 bytes at a time while no position can give up among them, then one
// at a time.
DrawProgress DrawFromBytesPortable(const DrawTable& table, std::span<const unsigned char> bytes,
                                   std::span<char> out, int& rejections);

// 32 bytes at a time with AVX2: each byte looked up by all but its lowest bit in 8 rows of
// 16 pair entries, then the characters packed together 8 bytes at a time. Only when
// DrawPathSupported(DrawPath::Avx2).
DrawProgress DrawFromBytesAvx2(const DrawTable& table, std::span<const unsigned char> bytes,
                               std::span<char> out, int& rejections);

// 64 bytes at a time with AVX-512: a look-up of all 64 in the 128 pair entries, then the
// characters packed together. Only when DrawPathSupported(DrawPath::Avx512).
DrawProgress DrawFromBytesAvx512(const DrawTable& table, std::span<const unsigned char> bytes,
                                 std::span<char> out, int& rejections);

// Draws a character into every position of `out`, in order, from the source's bytes.
// Returns the number of positions filled: all of them, or those before the position
// that gave up.
std::size_t DrawCharacters(const DrawTable& table, std::span<char> out, RandomSource& random);

} // namespace voxtane
