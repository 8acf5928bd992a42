#include "CharacterDraw.h"

#include <cstdint>

namespace voxtane {

namespace {

// Bytes a portable block takes. Below RetryLimit - PortableBlock rejections no position can
// give up inside a block, so a block counts its rejections once, at its end.
constexpr std::size_t PortableBlock = 64;

DrawProgress DrawByteByByte(const DrawTable& table, std::span<const unsigned char> bytes,
                            std::span<char> out, int& rejections)
{
    DrawProgress progress;
    // A local count: a store through `out` could otherwise alias it and be reloaded.
    int rejected = rejections;
    while (progress.bytesUsed < bytes.size() && progress.charactersDrawn < out.size()) {
        const unsigned char entry = table.Entry(bytes[progress.bytesUsed++]);
        // Stored whatever it is and kept only when it is a character: no branch on the
        // coin toss of acceptance, which the processor cannot predict.
        out[progress.charactersDrawn] = static_cast<char>(entry);
        const bool accepted = DrawTable::IsCharacter(entry);
        progress.charactersDrawn += accepted;
        rejected = (rejected + (entry == DrawTable::RejectedCandidate)) & (int(accepted) - 1);
        if (rejected > RetryLimit) {
            progress.gaveUp = true;
            break;
        }
    }
    rejections = rejected;
    return progress;
}

} // namespace

DrawProgress DrawFromBytesPortable(const DrawTable& table, std::span<const unsigned char> bytes,
                                   std::span<char> out, int& rejections)
{
    const unsigned char* entries = table.Entries();
    std::size_t used = 0;
    std::size_t drawn = 0;
    int rejected = rejections;
    while (bytes.size() - used >= PortableBlock && out.size() - drawn >= PortableBlock
           && rejected <= RetryLimit - int(PortableBlock)) {
        const unsigned char* in = bytes.data() + used;
        char* to = out.data() + drawn;
        char* const blockStart = to;
        // The only chain from byte to byte is the output position, one addition; the entry
        // is stored wherever it is and kept by moving on past it when it is a character.
        for (std::size_t group = 0; group < PortableBlock; group += 8) {
#pragma GCC unroll 8
            for (std::size_t i = group; i < group + 8; ++i) {
                const std::uint32_t entry = entries[in[i]];
                *to = static_cast<char>(entry);
                // 1 for an entry above RejectedCandidate, which carries into bit 8.
                to += (entry + (0xFF - DrawTable::RejectedCandidate)) >> 8;
            }
        }
        const auto kept = std::size_t(to - blockStart);
        // The rejections that carry on are those after the block's last character: a few
        // bytes back, unless the block kept none.
        int trailing = 0;
        std::size_t end = PortableBlock;
        for (; end > 0 && !DrawTable::IsCharacter(entries[in[end - 1]]); --end)
            trailing += entries[in[end - 1]] == DrawTable::RejectedCandidate;
        rejected = (end == 0 ? rejected : 0) + trailing;
        used += PortableBlock;
        drawn += kept;
    }
    DrawProgress rest = DrawByteByByte(table, bytes.subspan(used), out.subspan(drawn), rejected);
    rest.bytesUsed += used;
    rest.charactersDrawn += drawn;
    rejections = rejected;
    return rest;
}

DrawProgress DrawFromBytes(const DrawTable& table, std::span<const unsigned char> bytes,
                           std::span<char> out, int& rejections)
{
    switch (CurrentDrawPath()) {
    case DrawPath::Avx512:
        return DrawFromBytesAvx512(table, bytes, out, rejections);
    case DrawPath::Avx2:
        return DrawFromBytesAvx2(table, bytes, out, rejections);
    case DrawPath::Portable:
        break;
    }
    return DrawFromBytesPortable(table, bytes, out, rejections);
}

std::size_t DrawCharacters(const DrawTable& table, std::span<char> out, RandomSource& random)
{
    std::size_t drawn = 0;
    int rejections = 0;  // every call starts on a fresh position
    while (drawn < out.size()) {
        const DrawProgress progress =
            DrawFromBytes(table, random.UnusedBytes(), out.subspan(drawn), rejections);
        random.Use(progress.bytesUsed);
        drawn += progress.charactersDrawn;
        if (progress.gaveUp)
            break;
    }
    return drawn;
}

} // namespace voxtane
