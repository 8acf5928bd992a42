/*
 * Builds the look-up table of one pool: each of the 256 byte values goes through FromByte to a
 * slot, and that slot's character or a rejection mark becomes the byte's entry.
 */
#include "DrawTable.h"

#include "RandomSource.h"

#include <cassert>

namespace voxtane {

// FromByte ignores a byte's lowest bit only below 129 slots.
static_assert(CharPool::MaxSlots <= DrawTable::PairCount);

DrawTable::DrawTable(const CharPool& pool, const ExclusionTable& exclusions)
{
    const auto slotCount = static_cast<std::uint32_t>(pool.SlotCount());
    for (std::uint32_t byte = 0; byte < entries_.size(); ++byte) {
        const std::uint32_t slot = RandomSource::FromByte(static_cast<unsigned char>(byte), slotCount);
        if (slot == slotCount) {
            entries_[byte] = pairEntries_[byte / 2] = NotACandidate;
            continue;
        }
        const char character = pool.Slot(slot);
        const bool rejected = character == BlankSlot || exclusions.Excludes(character);
        entries_[byte] = rejected ? RejectedCandidate : static_cast<unsigned char>(character);
        // With at most 128 slots, the bytes 2k and 2k + 1 pick the same slot, so the odd byte
        // rewrites the same pair entry with the same value.
        pairEntries_[byte / 2] = entries_[byte];
        assert(rejected || (IsCharacter(entries_[byte]) && entries_[byte] < 0x80));
    }
}

} // namespace voxtane
