#pragma once

#include "CharPool.h"
#include "ExclusionTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace voxtane {

// What each value of one random byte gives when a character is drawn from a pool, worked
// out once per pool. A byte picks a slot by multiply-and-reject (RandomSource::FromByte),
// so every slot has 256 / n byte values and 256 mod n byte values pick none. The entry of
// a byte is then the slot's character, or RejectedCandidate for a blank or excluded slot,
// or NotACandidate for a byte that picks no slot. A draw is thus one look-up a byte, and
// the distribution is exactly the pool's: each acceptable slot equally likely.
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

    // The 256 entries in byte order, aligned for wide loads.
    const unsigned char* Entries() const { return entries_.data(); }

    // The same draw for a path that works out each byte's slot itself: the slot count,
    // 256 mod the slot count (the rejecting threshold of RandomSource::FromByte), and the
    // entry of each slot, MaxSlots of them in eight aligned rows of 16, NotACandidate past
    // the pool's end.
    static constexpr std::size_t MaxSlots = 128;
    std::uint32_t SlotCount() const { return slotCount_; }
    std::uint32_t Threshold() const { return threshold_; }
    const unsigned char* SlotEntries() const { return slotEntries_.data(); }

private:
    alignas(64) std::array<unsigned char, 256> entries_;
    alignas(64) std::array<unsigned char, MaxSlots> slotEntries_{};
    std::uint32_t slotCount_;
    std::uint32_t threshold_;
};

} // namespace voxtane
