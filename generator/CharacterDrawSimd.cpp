// The draw paths that take many bytes at a time, on the x86-64 processors that have them.
// Each is compiled for its instructions alone and only called once the processor is known
// to have them, so the rest of the program runs on any x86-64.
#include "CharacterDraw.h"

#if defined(__x86_64__)

#include <array>
#include <cstdint>
#include <immintrin.h>

namespace voxtane {

namespace {

#define VOXTANE_AVX2 __attribute__((target("avx2,popcnt")))

// For each set of accepted bytes among 8, the positions of the accepted ones, in order, one
// byte each: the shuffle that packs an 8-byte group's characters to its front. The shuffle
// works within 16-byte halves, so a half's second group has its own, 8 positions on; both
// are in one table, the second 256 entries on.
constexpr std::array<std::uint64_t, 512> PackingShuffles()
{
    std::array<std::uint64_t, 512> shuffles{};
    for (unsigned accepted = 0; accepted < 512; ++accepted) {
        const unsigned groupStart = accepted & 0x100 ? 8 : 0;
        int packed = 0;
        for (unsigned position = 0; position < 8; ++position) {
            if (accepted & (1u << position))
                shuffles[accepted] |= std::uint64_t(groupStart + position) << (8 * packed++);
        }
    }
    return shuffles;
}
alignas(64) constexpr std::array<std::uint64_t, 512> GroupShuffles = PackingShuffles();

// Picks by the top bit of each selector byte. Written as the instruction itself: through
// the intrinsic, GCC turns a selector that several blends share into a compare first.
VOXTANE_AVX2 inline __m256i Pick(__m256i ifClear, __m256i ifSet, __m256i selector)
{
    __m256i picked;
    __asm__("vpblendvb %3, %2, %1, %0" : "=x"(picked) : "x"(ifClear), "x"(ifSet), "x"(selector));
    return picked;
}

// The table's entry for each of 32 bytes, from its 128 pair entries: each byte is looked
// up in all eight rows of 16 by bits 1 to 4 (shifted down in 16-bit lanes, so the bit that
// comes down from the next byte is masked off), and then the row is picked by bits 5 to 7,
// one bit at a time. A blend picks by the top bit of each byte, so bits 5 and 6 are moved
// up there by doubling the byte. The rows stay in registers.
struct PairLookUp {
    __m256i rows[8];

    VOXTANE_AVX2 explicit PairLookUp(const DrawTable& table)
    {
        for (int row = 0; row < 8; ++row)
            rows[row] = _mm256_broadcastsi128_si256(
                _mm_load_si128(reinterpret_cast<const __m128i*>(table.PairEntries() + 16 * row)));
    }

    VOXTANE_AVX2 __m256i Row(int row, __m256i column) const { return _mm256_shuffle_epi8(rows[row], column); }

    VOXTANE_AVX2 __m256i operator()(__m256i bytes) const
    {
        const __m256i column = _mm256_and_si256(_mm256_srli_epi16(bytes, 1), _mm256_set1_epi8(0x0F));
        const __m256i bit6 = _mm256_add_epi8(bytes, bytes);
        const __m256i bit5 = _mm256_add_epi8(bit6, bit6);
        const __m256i rows01 = Pick(Row(0, column), Row(1, column), bit5);
        const __m256i rows23 = Pick(Row(2, column), Row(3, column), bit5);
        const __m256i rows45 = Pick(Row(4, column), Row(5, column), bit5);
        const __m256i rows67 = Pick(Row(6, column), Row(7, column), bit5);
        return Pick(Pick(rows01, rows23, bit6), Pick(rows45, rows67, bit6), bytes);
    }
};

// The shuffle that packs each 8-byte group of 16 bytes, accepted as the 16 bits say.
VOXTANE_AVX2 inline __m128i PackingShuffle(unsigned accepted)
{
    const auto* firstGroup = reinterpret_cast<const __m128i*>(&GroupShuffles[accepted & 0xFF]);
    const auto* secondGroup = reinterpret_cast<const double*>(&GroupShuffles[256 + (accepted >> 8)]);
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(firstGroup)), secondGroup));
}

// Both 8-byte groups of a packed half, the second stored where the first's characters
// end; the bytes past a group's own characters are scratch that the next one overwrites.
// The output has no alignment: both groups go out through _mm_storel_epi64, whose 8-byte
// store asks for none in GCC's and clang's headers alike (_mm_storeh_pd stores through a
// double lvalue in GCC's, and a double type marked aligned(1) still claims 8 bytes in
// clang's sanitizer).
VOXTANE_AVX2 inline void StoreGroups(char* to, __m128i groups, unsigned accepted)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), groups);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to + _mm_popcnt_u32(accepted & 0xFF)), _mm_unpackhi_epi64(groups, groups));
}

// The rejected candidates since the last character before `end`, counted back no further
// than `start`, where `rejectedAtStart` were counted.
int RejectionsBefore(const DrawTable& table, const unsigned char* start, const unsigned char* end,
                     int rejectedAtStart)
{
    int rejected = 0;
    for (; end > start; --end) {
        const unsigned char entry = table.Entry(end[-1]);
        if (DrawTable::IsCharacter(entry))
            return rejected;
        rejected += entry == DrawTable::RejectedCandidate;
    }
    return rejectedAtStart + rejected;
}

} // namespace

bool DrawPathSupported(DrawPath path)
{
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    static const bool avx512 = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi")
        && __builtin_cpu_supports("avx512vbmi2");
    switch (path) {
    case DrawPath::Avx2:
        return avx2;
    case DrawPath::Avx512:
        return avx512;
    case DrawPath::Portable:
        break;
    }
    return true;
}

VOXTANE_AVX2
DrawProgress DrawFromBytesAvx2(const DrawTable& table, std::span<const unsigned char> bytes,
                               std::span<char> out, int& rejections)
{
    constexpr std::size_t Width = 32;
    const PairLookUp lookUp(table);
    const __m256i rejectedCandidate = _mm256_set1_epi8(static_cast<char>(DrawTable::RejectedCandidate));

    const unsigned char* in = bytes.data();
    char* to = out.data();
    // The rejections are counted only where they matter, once a block accepts none and at
    // the end: `rejected` holds the count up to `counted`.
    int rejected = rejections;
    const unsigned char* counted = in;
    for (;;) {
        // Blocks that fit in both spans whatever they accept.
        std::size_t blocks = std::min(bytes.size() - std::size_t(in - bytes.data()),
                                      out.size() - std::size_t(to - out.data())) / Width;
        if (blocks == 0 || RejectionsBefore(table, counted, in, rejected) > RetryLimit - int(Width))
            break;
        for (; blocks > 0; --blocks) {
            const __m256i looked = lookUp(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in)));
            // Class characters are ASCII, so as signed bytes too they lie above the space.
            const auto accepted =
                unsigned(_mm256_movemask_epi8(_mm256_cmpgt_epi8(looked, rejectedCandidate)));
            const __m256i shuffle = _mm256_inserti128_si256(
                _mm256_castsi128_si256(PackingShuffle(accepted & 0xFFFF)), PackingShuffle(accepted >> 16), 1);
            const __m256i packed = _mm256_shuffle_epi8(looked, shuffle);
            StoreGroups(to, _mm256_castsi256_si128(packed), accepted & 0xFFFF);
            StoreGroups(to + _mm_popcnt_u32(accepted & 0xFFFF), _mm256_extracti128_si256(packed, 1),
                        accepted >> 16);
            to += _mm_popcnt_u32(accepted);
            in += Width;
            if (accepted == 0) {
                const auto refused =
                    unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(looked, rejectedCandidate)));
                rejected = RejectionsBefore(table, counted, in - Width, rejected) + _mm_popcnt_u32(refused);
                counted = in;
                // As for the AVX-512 form: below this count no position can give up inside a block.
                if (rejected > RetryLimit - int(Width))
                    break;
            }
        }
    }
    rejected = RejectionsBefore(table, counted, in, rejected);
    const auto used = std::size_t(in - bytes.data());
    const auto drawn = std::size_t(to - out.data());
    DrawProgress rest = DrawFromBytesPortable(table, bytes.subspan(used), out.subspan(drawn), rejected);
    rest.bytesUsed += used;
    rest.charactersDrawn += drawn;
    rejections = rejected;
    return rest;
}

__attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,popcnt,lzcnt")))
DrawProgress DrawFromBytesAvx512(const DrawTable& table, std::span<const unsigned char> bytes,
                                 std::span<char> out, int& rejections)
{
    constexpr std::size_t Width = 64;
    const unsigned char* entries = table.PairEntries();
    const __m512i lowPairs = _mm512_load_si512(entries);
    const __m512i highPairs = _mm512_load_si512(entries + 64);
    const __m512i rejectedCandidate = _mm512_set1_epi8(static_cast<char>(DrawTable::RejectedCandidate));

    std::size_t used = 0;
    std::size_t drawn = 0;
    int rejected = rejections;
    // A block of 64 holds at most 64 rejected candidates, so below this count no position
    // can give up inside it; above, the portable pass finds the exact byte.
    while (bytes.size() - used >= Width && out.size() - drawn >= Width
           && rejected <= RetryLimit - int(Width)) {
        const __m512i block = _mm512_loadu_si512(bytes.data() + used);
        // Each byte looks up its pair by its top seven bits; the look-up reads no others, so
        // the bit a 16-bit shift carries into an even byte's top does not matter.
        const __m512i looked = _mm512_permutex2var_epi8(lowPairs, _mm512_srli_epi16(block, 1), highPairs);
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

} // namespace voxtane

#else

namespace voxtane {

bool DrawPathSupported(DrawPath path)
{
    return path == DrawPath::Portable;
}

DrawProgress DrawFromBytesAvx2(const DrawTable& table, std::span<const unsigned char> bytes,
                               std::span<char> out, int& rejections)
{
    return DrawFromBytesPortable(table, bytes, out, rejections);
}

DrawProgress DrawFromBytesAvx512(const DrawTable& table, std::span<const unsigned char> bytes,
                                 std::span<char> out, int& rejections)
{
    return DrawFromBytesPortable(table, bytes, out, rejections);
}

} // namespace voxtane

#endif
