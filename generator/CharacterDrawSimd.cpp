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
// byte each: the shuffle that packs an 8-byte group's characters to its front.
constexpr std::array<std::uint64_t, 256> PackingShuffles = [] {
    std::array<std::uint64_t, 256> shuffles{};
    for (unsigned accepted = 0; accepted < 256; ++accepted) {
        int packed = 0;
        for (unsigned position = 0; position < 8; ++position) {
            if (accepted & (1u << position))
                shuffles[accepted] |= std::uint64_t(position) << (8 * packed++);
        }
    }
    return shuffles;
}();

VOXTANE_AVX2 inline __m256i Pick(__m256i ifClear, __m256i ifSet, __m256i selector)
{
    return _mm256_blendv_epi8(ifClear, ifSet, selector);
}

// Entries 16 * row to 16 * row + 15, looked up by the low four bits of each byte.
VOXTANE_AVX2 inline __m256i LookUpRow(const unsigned char* entries, int row, __m256i lowBits)
{
    const __m128i entriesOfRow = _mm_load_si128(reinterpret_cast<const __m128i*>(entries + 16 * row));
    return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(entriesOfRow), lowBits);
}

// Rows first to first + 3, of which bits 4 and 5 of each byte pick one.
VOXTANE_AVX2 inline __m256i LookUpFourRows(const unsigned char* entries, int first, __m256i lowBits,
                                           __m256i bit4, __m256i bit5)
{
    const __m256i even = Pick(LookUpRow(entries, first, lowBits), LookUpRow(entries, first + 1, lowBits), bit4);
    const __m256i odd = Pick(LookUpRow(entries, first + 2, lowBits), LookUpRow(entries, first + 3, lowBits), bit4);
    return Pick(even, odd, bit5);
}

// The table's entry for each of 32 bytes: every row looked up by the low four bits, then
// the high four bits pick among the rows, one bit at a time. A blend picks by the top bit
// of each byte, so each bit is shifted up there first; a 16-bit shift carries no bit of
// one byte into the top bit of the next.
VOXTANE_AVX2 inline __m256i LookUp(const unsigned char* entries, __m256i bytes)
{
    const __m256i lowBits = _mm256_and_si256(bytes, _mm256_set1_epi8(0x0F));
    const __m256i bit4 = _mm256_slli_epi16(bytes, 3);
    const __m256i bit5 = _mm256_slli_epi16(bytes, 2);
    const __m256i bit6 = _mm256_slli_epi16(bytes, 1);
    const __m256i below64 = LookUpFourRows(entries, 0, lowBits, bit4, bit5);
    const __m256i below128 = LookUpFourRows(entries, 4, lowBits, bit4, bit5);
    const __m256i below192 = LookUpFourRows(entries, 8, lowBits, bit4, bit5);
    const __m256i below256 = LookUpFourRows(entries, 12, lowBits, bit4, bit5);
    return Pick(Pick(below64, below128, bit6), Pick(below192, below256, bit6), bytes);
}

// Stores the first `count` of 8 packed bytes; the 8 - count after them are scratch.
VOXTANE_AVX2 inline char* StoreGroup(char* to, __m128i group, unsigned accepted)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), group);
    return to + _mm_popcnt_u32(accepted);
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
    const unsigned char* entries = table.Entries();
    const __m256i rejectedCandidate = _mm256_set1_epi8(static_cast<char>(DrawTable::RejectedCandidate));
    const __m256i firstCharacter = _mm256_set1_epi8(static_cast<char>(DrawTable::RejectedCandidate + 1));
    // The shuffle works within 16-byte halves: the second group of each half starts at 8.
    const __m256i groupStarts = _mm256_setr_epi64x(0, 0x0808080808080808, 0, 0x0808080808080808);

    std::size_t used = 0;
    std::size_t drawn = 0;
    int rejected = rejections;
    // As for the AVX-512 form: below this count no position can give up inside a block.
    while (bytes.size() - used >= Width && out.size() - drawn >= Width
           && rejected <= RetryLimit - int(Width)) {
        const __m256i looked =
            LookUp(entries, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes.data() + used)));
        const auto accepted = unsigned(_mm256_movemask_epi8(
            _mm256_cmpeq_epi8(_mm256_max_epu8(looked, firstCharacter), looked)));
        const auto refused = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(looked, rejectedCandidate)));
        const __m256i shuffle = _mm256_add_epi8(
            _mm256_setr_epi64x(std::int64_t(PackingShuffles[accepted & 0xFF]),
                               std::int64_t(PackingShuffles[(accepted >> 8) & 0xFF]),
                               std::int64_t(PackingShuffles[(accepted >> 16) & 0xFF]),
                               std::int64_t(PackingShuffles[accepted >> 24])),
            groupStarts);
        const __m256i packed = _mm256_shuffle_epi8(looked, shuffle);
        const __m128i low = _mm256_castsi256_si128(packed);
        const __m128i high = _mm256_extracti128_si256(packed, 1);
        char* to = out.data() + drawn;
        to = StoreGroup(to, low, accepted & 0xFF);
        to = StoreGroup(to, _mm_unpackhi_epi64(low, low), (accepted >> 8) & 0xFF);
        to = StoreGroup(to, high, (accepted >> 16) & 0xFF);
        StoreGroup(to, _mm_unpackhi_epi64(high, high), accepted >> 24);
        drawn += _mm_popcnt_u32(accepted);
        used += Width;
        if (accepted == 0) {
            rejected += _mm_popcnt_u32(refused);
        } else {
            // Only the candidates after the last accepted byte count for the next position.
            const int last = 31 - __builtin_clz(accepted);
            rejected = _mm_popcnt_u32((refused >> last) >> 1);
        }
    }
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
