#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

namespace voxtane {

// Marks a slot that holds no character. No class contains the space, so a drawn
// character is never a space.
inline constexpr char BlankSlot = ' ';

// The slots a character is drawn from, one single-byte character or BlankSlot each.
// A character's weight is the number of slots it occupies.
class CharPool {
public:
    static constexpr std::size_t MaxSlots = 123;

    explicit CharPool(std::size_t slotCount) : slotCount_(slotCount)
    {
        assert(slotCount >= 1 && slotCount <= MaxSlots);
        slots_.fill(BlankSlot);
    }

    std::size_t SlotCount() const { return slotCount_; }
    char Slot(std::size_t index) const { return slots_[index]; }

    // Writes the characters into consecutive slots from firstSlot on.
    void Put(std::size_t firstSlot, std::string_view characters)
    {
        assert(firstSlot + characters.size() <= slotCount_);
        characters.copy(slots_.data() + firstSlot, characters.size());
    }

private:
    std::array<char, MaxSlots> slots_;
    std::size_t slotCount_;
};

} // namespace voxtane
