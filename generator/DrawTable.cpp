#include "DrawTable.h"

#include "RandomSource.h"

#include <cassert>

namespace voxtane {

static_assert(CharPool::MaxSlots <= DrawTable::MaxSlots);

DrawTable::DrawTable(const CharPool& pool, const ExclusionTable& exclusions)
    : slotCount_(static_cast<std::uint32_t>(pool.SlotCount())),
      threshold_(RandomSource::MaxRange % slotCount_)
{
    for (std::uint32_t byte = 0; byte < entries_.size(); ++byte) {
        const std::uint32_t slot =
            RandomSource::FromByte(static_cast<unsigned char>(byte), slotCount_, threshold_);
        if (slot == slotCount_) {
            entries_[byte] = NotACandidate;
            continue;
        }
        const char character = pool.Slot(slot);
        const bool rejected = character == BlankSlot || exclusions.Excludes(character);
        entries_[byte] = rejected ? RejectedCandidate : static_cast<unsigned char>(character);
        slotEntries_[slot] = entries_[byte];
        assert(rejected || (IsCharacter(entries_[byte]) && entries_[byte] < 0x80));
    }
}

} // namespace voxtane
