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
// works within 16-byte halves, so a half's second group has its own, 8 positions on.
constexpr std::array<std::uint64_t, 256> PackingShuffles(unsigned groupStart)
{
    std::array<std::uint64_t, 256> shuffles{};
    for (unsigned accepted = 0; accepted < 256; ++accepted) {
        int packed = 0;
        for (unsigned position = 0; position < 8; ++position) {
            if (accepted & (1u << position))
                shuffles[accepted] |= std::uint64_t(groupStart + position) << (8 * packed++);
        }
    }
    return shuffles;
}
constexpr std::array<std::uint64_t, 256> FirstGroupShuffles = PackingShuffles(0);
constexpr std::array<std::uint64_t, 256> SecondGroupShuffles = PackingShuffles(8);

VOXTANE_AVX2 inline __m256i Pick(__m256i ifClear, __m256i ifSet, __m256i selector)
{
    return _mm256_blendv_epi8(ifClear, ifSet, selector);
}

// Slot entries 16 * row to 16 * row + 15, looked up by the low four bits of each slot.
VOXTANE_AVX2 inline __m256i LookUpRow(const unsigned char* slotEntries, int row, __m256i slots)
{
    const __m128i entriesOfRow = _mm_load_si128(reinterpret_cast<const __m128i*>(slotEntries + 16 * row));
    return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(entriesOfRow), slots);
}

// The table's entry for each of 32 bytes. The slot is worked out as RandomSource::FromByte
// does, in 16-bit lanes: the product of a byte and the slot count has the slot in its high
// byte and what decides rejection in its low one. Slots are below 128, so they need 8 rows
// of 16 entries, every row looked up by the low four bits and then picked among by bits 4
// to 6, one bit at a time. A blend picks by the top bit of each byte, so each bit is
// shifted up there first; a 16-bit shift carries no bit of one byte into the top bit of
// the next.
struct SlotLookUp {
    const unsigned char* slotEntries;
    __m256i evenCount;  // the slot count in each 16-bit lane's low byte, for its even byte
    __m256i oddCount;   // and in its high byte, for its odd byte
    __m256i threshold;

    VOXTANE_AVX2 explicit SlotLookUp(const DrawTable& table)
        : slotEntries(table.SlotEntries()),
          evenCount(_mm256_set1_epi16(static_cast<short>(table.SlotCount()))),
          oddCount(_mm256_set1_epi16(static_cast<short>(table.SlotCount() << 8))),
          threshold(_mm256_set1_epi8(static_cast<char>(table.Threshold())))
    {
    }

    VOXTANE_AVX2 __m256i operator()(__m256i bytes) const
    {
        // The slot count is taken as a signed byte, and the products fit in 15 bits, so the
        // signed sums of these multiplies never saturate.
        static_assert(CharPool::MaxSlots < 128);
        const __m256i evenProducts = _mm256_maddubs_epi16(bytes, evenCount);
        const __m256i oddProducts = _mm256_maddubs_epi16(bytes, oddCount);
        const __m256i oddBytes = _mm256_set1_epi16(static_cast<short>(0xFF00));
        const __m256i slots = Pick(_mm256_srli_epi16(evenProducts, 8), oddProducts, oddBytes);
        const __m256i lowBytes = Pick(evenProducts, _mm256_slli_epi16(oddProducts, 8), oddBytes);
        const __m256i candidates = _mm256_cmpeq_epi8(_mm256_max_epu8(lowBytes, threshold), lowBytes);

        const __m256i bit4 = _mm256_slli_epi16(slots, 3);
        const __m256i bit5 = _mm256_slli_epi16(slots, 2);
        const __m256i bit6 = _mm256_slli_epi16(slots, 1);
        const __m256i rows01 = Pick(LookUpRow(slotEntries, 0, slots), LookUpRow(slotEntries, 1, slots), bit4);
        const __m256i rows23 = Pick(LookUpRow(slotEntries, 2, slots), LookUpRow(slotEntries, 3, slots), bit4);
        const __m256i rows45 = Pick(LookUpRow(slotEntries, 4, slots), LookUpRow(slotEntries, 5, slots), bit4);
        const __m256i rows67 = Pick(LookUpRow(slotEntries, 6, slots), LookUpRow(slotEntries, 7, slots), bit4);
        const __m256i entries = Pick(Pick(rows01, rows23, bit5), Pick(rows45, rows67, bit5), bit6);
        // A byte that picks no slot gives 0, NotACandidate.
        return _mm256_and_si256(entries, candidates);
    }
};

// Both 8-byte halves of a register's packed groups, the second stored where the first's
// characters end. The output has no alignment: the high half goes through a type that asks
// for none, where the intrinsic's double* would ask for 8 bytes.
VOXTANE_AVX2 inline void StoreGroups(char* to, __m128i groups, unsigned firstAccepted)
{
    using UnalignedDouble = double __attribute__((aligned(1), may_alias));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), groups);
    *reinterpret_cast<UnalignedDouble*>(to + _mm_popcnt_u32(firstAccepted)) = _mm_castsi128_pd(groups)[1];
}

// The rejected candidates after a block's last accepted byte.
int RejectionsAfter(const DrawTable& table, const unsigned char* block, unsigned accepted)
{
    int rejected = 0;
    for (int i = 32 - __builtin_clz(accepted); i < 32; ++i)
        rejected += table.Entry(block[i]) == DrawTable::RejectedCandidate;
    return rejected;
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
    const SlotLookUp lookUp(table);
    const __m256i rejectedCandidate = _mm256_set1_epi8(static_cast<char>(DrawTable::RejectedCandidate));

    const unsigned char* in = bytes.data();
    char* to = out.data();
    int rejected = rejections;
    // The last block that accepted a character, while its trailing rejections are still to
    // be counted: the count only matters once a block accepts none, or at the end.
    const unsigned char* lastAccepting = nullptr;
    unsigned lastAccepted = 0;
    if (bytes.size() >= Width && out.size() >= Width && rejected <= RetryLimit - int(Width)) {
        const unsigned char* const lastIn = bytes.data() + bytes.size() - Width;
        char* const lastTo = out.data() + out.size() - Width;
        while (in <= lastIn && to <= lastTo) {
            const __m256i looked = lookUp(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in)));
            // Class characters are ASCII, so as signed bytes too they lie above the space.
            const auto accepted =
                unsigned(_mm256_movemask_epi8(_mm256_cmpgt_epi8(looked, rejectedCandidate)));
            const __m128i lowShuffle = _mm_castpd_si128(_mm_loadh_pd(
                _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&FirstGroupShuffles[accepted & 0xFF]))),
                reinterpret_cast<const double*>(&SecondGroupShuffles[(accepted >> 8) & 0xFF])));
            const __m128i highShuffle = _mm_castpd_si128(_mm_loadh_pd(
                _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&FirstGroupShuffles[(accepted >> 16) & 0xFF]))),
                reinterpret_cast<const double*>(&SecondGroupShuffles[accepted >> 24])));
            const __m256i packed = _mm256_shuffle_epi8(
                looked, _mm256_inserti128_si256(_mm256_castsi128_si256(lowShuffle), highShuffle, 1));
            // Each group's 8 bytes are stored where the characters before it end; the
            // bytes past its own characters are scratch that the next group overwrites.
            const __m128i low = _mm256_castsi256_si128(packed);
            const __m128i high = _mm256_extracti128_si256(packed, 1);
            StoreGroups(to, low, accepted & 0xFF);
            StoreGroups(to + _mm_popcnt_u32(accepted & 0xFFFF), high, (accepted >> 16) & 0xFF);
            to += _mm_popcnt_u32(accepted);
            const unsigned char* const block = in;
            in += Width;
            if (accepted != 0) {
                lastAccepting = block;
                lastAccepted = accepted;
                continue;
            }
            if (lastAccepting != nullptr) {
                rejected = RejectionsAfter(table, lastAccepting, lastAccepted);
                lastAccepting = nullptr;
            }
            rejected += _mm_popcnt_u32(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(looked, rejectedCandidate))));
            // As for the AVX-512 form: below this count no position can give up inside a block.
            if (rejected > RetryLimit - int(Width))
                break;
        }
    }
    if (lastAccepting != nullptr)
        rejected = RejectionsAfter(table, lastAccepting, lastAccepted);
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
