#include "CharacterDraw.h"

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
        // The only chain from byte to byte is the count of characters, one addition.
        std::size_t kept = 0;
#pragma GCC unroll 16
        for (std::size_t i = 0; i < PortableBlock; ++i) {
            const unsigned char entry = entries[in[i]];
            to[kept] = static_cast<char>(entry);
            kept += DrawTable::IsCharacter(entry);
        }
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
