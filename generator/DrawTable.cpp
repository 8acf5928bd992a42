#include "DrawTable.h"

#include "RandomSource.h"

#include <cassert>

namespace voxtane {

DrawTable::DrawTable(const CharPool& pool, const ExclusionTable& exclusions)
{
    const auto slotCount = static_cast<std::uint32_t>(pool.SlotCount());
    const std::uint32_t threshold = RandomSource::MaxRange % slotCount;
    for (std::uint32_t byte = 0; byte < entries_.size(); ++byte) {
        const std::uint32_t slot =
            RandomSource::FromByte(static_cast<unsigned char>(byte), slotCount, threshold);
        if (slot == slotCount) {
            entries_[byte] = NotACandidate;
            continue;
        }
        const char character = pool.Slot(slot);
        const bool rejected = character == BlankSlot || exclusions.Excludes(character);
        entries_[byte] = rejected ? RejectedCandidate : static_cast<unsigned char>(character);
        assert(rejected || IsCharacter(entries_[byte]));
    }
}

} // namespace voxtane
