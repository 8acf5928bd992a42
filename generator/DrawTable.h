#pragma once

#include "CharPool.h"
#include "ExclusionTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace voxtane {

// What each value of one random byte gives when a character is drawn from a pool, worked
// out once per pool. A byte picks a slot by its top bits (RandomSource::FromByte), so every
// slot has the same number of byte values, and the values past the last slot pick none.
// The entry of a byte is then the slot's character, or RejectedCandidate for a blank or
// excluded slot, or NotACandidate for a byte that picks no slot. A draw is thus one look-up
// a byte, and the distribution is exactly the pool's: each acceptable slot equally likely.
class DrawTable {
public:
    // A byte that picks no slot: skipped, and not counted as a candidate.
    static constexpr unsigned char NotACandidate = 0;
    // A blank or excluded slot: a candidate that is drawn again.
    static constexpr unsigned char RejectedCandidate = static_cast<unsigned char>(BlankSlot);

    DrawTable(const CharPool& pool, const ExclusionTable& exclusions);

    // Every class character is ASCII and lies above the space, so one comparison, signed
    // or not, tells a character.
    static constexpr bool IsCharacter(unsigned char entry) { return entry > RejectedCandidate; }

    unsigned char Entry(unsigned char byte) const { return entries_[byte]; }

    // The 256 entries in byte order.
    const unsigned char* Entries() const { return entries_.data(); }

    // The same entries for a path that looks bytes up by all but their lowest bit: pools
    // have fewer than 128 slots, so the two bytes of each pair share an entry. 128 of
    // them, in eight aligned rows of 16.
    static constexpr std::size_t PairCount = 128;
    const unsigned char* PairEntries() const { return pairEntries_.data(); }

private:
    alignas(64) std::array<unsigned char, 256> entries_;
    alignas(64) std::array<unsigned char, PairCount> pairEntries_;
};

} // namespace voxtane
