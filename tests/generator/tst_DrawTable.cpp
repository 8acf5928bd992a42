#include "CharPoolBuilders.h"
#include "DrawTable.h"
#include "PoolTestSupport.h"

#include <doctest/doctest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

using namespace voxtane;

namespace {

// Tallies the 256 byte values of a table against the pool it was made from. Given uniform
// bytes the table draws exactly as the pool does when every acceptable slot has the same
// number of bytes, every other slot as many rejecting bytes, and the remainder of 256 is
// no candidate at all; the pair entries are the entries of both bytes of each pair.
// Returns what differs, or an empty text.
std::string WeightMismatch(const CharPool& pool, const ExclusionTable& exclusions)
{
    const DrawTable table(pool, exclusions);
    std::array<int, 256> bytesPerEntry{};
    for (int byte = 0; byte < 256; ++byte) {
        const unsigned char entry = table.Entry(static_cast<unsigned char>(byte));
        ++bytesPerEntry[entry];
        if (table.PairEntries()[byte / 2] != entry)
            return "pair entry " + std::to_string(byte / 2) + " differs from byte " + std::to_string(byte);
    }

    const int slotCount = int(pool.SlotCount());
    // The bytes that pick a slot, shared out evenly.
    const int candidates = 256 - bytesPerEntry[DrawTable::NotACandidate];
    const int perSlot = candidates / slotCount;
    if (perSlot * slotCount != candidates || candidates <= 128)
        return std::to_string(candidates) + " candidate bytes for " + std::to_string(slotCount) + " slots";
    std::array<int, 256> slotsPerCharacter{};
    int rejectedSlots = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        const char character = pool.Slot(slot);
        if (character == BlankSlot || exclusions.Excludes(character))
            ++rejectedSlots;
        else
            ++slotsPerCharacter[static_cast<unsigned char>(character)];
    }
    for (int entry = 0; entry < 256; ++entry) {
        int expected = slotsPerCharacter[entry] * perSlot;
        if (entry == DrawTable::RejectedCandidate)
            expected = rejectedSlots * perSlot;
        else if (entry == DrawTable::NotACandidate)
            continue;
        if (bytesPerEntry[entry] != expected) {
            char text[100];
            std::snprintf(text, sizeof text, "%d slots, entry 0x%02x: %d bytes, expected %d", slotCount,
                          entry, bytesPerEntry[entry], expected);
            return text;
        }
    }
    return {};
}

} // namespace

// Every length-mode pool (all 32 option sets) and every pattern-mode pool.
TEST_CASE("Every byte value keeps the pool's weights")
{
    struct Row {
        std::string_view name;
        std::string excludedChars;
    };
    const Row rows[] = {
        {"nothing excluded", ""},
        {"the symbols, the usual exclusion", SymbolBytes},
        {"every digit", "0123456789"},
        {"one of each class and the space", "7Qq~ "},
        {"a two-byte character whose second byte is A", "\x83\x41"},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        const ExclusionTable exclusions(row.excludedChars);
        for (int options = NoOptions; options <= AllOptions; ++options) {
            INFO("options ", options);
            CHECK(WeightMismatch(BuildLengthPool(LengthSettings(options)), exclusions) == "");
        }
        for (char placeholder : {'0', 'X', 'x', 'H', 'h'}) {
            INFO("placeholder ", placeholder);
            CHECK(WeightMismatch(BuildPatternPool(placeholder), exclusions) == "");
        }
    }
}
