#include "CharacterDraw.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace voxtane {

DrawProgress DrawFromBytesPortable(const DrawTable& table, std::span<const unsigned char> bytes,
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

#if defined(__x86_64__)

bool WideDrawSupported()
{
    static const bool supported = __builtin_cpu_supports("avx512bw")
        && __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2");
    return supported;
}

__attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,popcnt,lzcnt")))
DrawProgress DrawFromBytesWide(const DrawTable& table, std::span<const unsigned char> bytes,
                               std::span<char> out, int& rejections)
{
    constexpr std::size_t Width = 64;
    const unsigned char* entries = table.Entries();
    const __m512i entries0 = _mm512_load_si512(entries);
    const __m512i entries1 = _mm512_load_si512(entries + 64);
    const __m512i entries2 = _mm512_load_si512(entries + 128);
    const __m512i entries3 = _mm512_load_si512(entries + 192);
    const __m512i rejectedCandidate = _mm512_set1_epi8(static_cast<char>(DrawTable::RejectedCandidate));

    std::size_t used = 0;
    std::size_t drawn = 0;
    int rejected = rejections;
    // A block of 64 holds at most 64 rejected candidates, so below this count no position
    // can give up inside it; above, the portable pass finds the exact byte.
    while (bytes.size() - used >= Width && out.size() - drawn >= Width
           && rejected <= RetryLimit - int(Width)) {
        const __m512i block = _mm512_loadu_si512(bytes.data() + used);
        // Bytes below 128 look up the first half of the table, the rest the second.
        const __m512i low = _mm512_permutex2var_epi8(entries0, block, entries1);
        const __m512i high = _mm512_permutex2var_epi8(entries2, block, entries3);
        const __m512i looked = _mm512_mask_blend_epi8(_mm512_movepi8_mask(block), low, high);
        const __mmask64 accepted = _mm512_cmpgt_epu8_mask(looked, rejectedCandidate);
        const __mmask64 refused = _mm512_cmpeq_epi8_mask(looked, rejectedCandidate);
        _mm512_storeu_si512(out.data() + drawn, _mm512_maskz_compress_epi8(accepted, looked));
        drawn += _mm_popcnt_u64(accepted);
        used += Width;
        if (accepted == 0) {
            rejected += int(_mm_popcnt_u64(refused));
        } else {
            // Only the candidates after the last accepted byte count for the next position.
            const int last = 63 - int(_lzcnt_u64(accepted));
            rejected = int(_mm_popcnt_u64((refused >> last) >> 1));
        }
    }
    DrawProgress rest = DrawFromBytesPortable(table, bytes.subspan(used), out.subspan(drawn), rejected);
    rest.bytesUsed += used;
    rest.charactersDrawn += drawn;
    rejections = rejected;
    return rest;
}

DrawProgress DrawFromBytes(const DrawTable& table, std::span<const unsigned char> bytes,
                           std::span<char> out, int& rejections)
{
    return WideDrawSupported() ? DrawFromBytesWide(table, bytes, out, rejections)
                               : DrawFromBytesPortable(table, bytes, out, rejections);
}

#else

bool WideDrawSupported()
{
    return false;
}

DrawProgress DrawFromBytesWide(const DrawTable& table, std::span<const unsigned char> bytes,
                               std::span<char> out, int& rejections)
{
    return DrawFromBytesPortable(table, bytes, out, rejections);
}

DrawProgress DrawFromBytes(const DrawTable& table, std::span<const unsigned char> bytes,
                           std::span<char> out, int& rejections)
{
    return DrawFromBytesPortable(table, bytes, out, rejections);
}

#endif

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
