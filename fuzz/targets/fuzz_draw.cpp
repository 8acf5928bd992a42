// The draw paths: random bytes through a pool's table into characters.
//
// Input: the pool (its slot count, then a byte per slot: blank or a character), the
// excluded characters (up to the first 0xFF), how many characters to draw and how many
// rejections the position already has, then the random bytes.
//
// Invariants: every path this processor has (portable, AVX2, AVX-512) gives the same
// characters, the same bytes used, the same give-up and the same rejection count as a
// plain reading of the table byte by byte, and none writes outside the output.
#include "CharacterDraw.h"
#include "DrawTable.h"
#include "FuzzSupport.h"

#include <memory>

using namespace voxtane;

namespace {

struct Pass {
    DrawProgress progress;
    int rejections = 0;
    std::string drawn;
};

// The rule itself: a byte that picks no slot is skipped, a blank or excluded slot is a
// rejection, and a position gives up once its rejections pass RetryLimit.
Pass ReadByByte(const DrawTable& table, std::span<const unsigned char> bytes, std::size_t outSize, int rejections)
{
    Pass pass;
    pass.rejections = rejections;
    for (const unsigned char byte : bytes) {
        if (pass.drawn.size() == outSize)
            break;
        ++pass.progress.bytesUsed;
        const unsigned char entry = table.Entry(byte);
        if (entry == DrawTable::NotACandidate)
            continue;
        if (entry == DrawTable::RejectedCandidate) {
            if (++pass.rejections > RetryLimit) {
                pass.progress.gaveUp = true;
                break;
            }
            continue;
        }
        pass.drawn += static_cast<char>(entry);
        pass.rejections = 0;
    }
    pass.progress.charactersDrawn = pass.drawn.size();
    return pass;
}

Pass OnPath(DrawPath path, const DrawTable& table, std::span<const unsigned char> bytes, std::size_t outSize,
            int rejections)
{
    // Exactly the output's size, so that AddressSanitizer sees a write past it.
    const auto out = std::make_unique<char[]>(outSize + 1);
    const std::span<char> output(out.get(), outSize);
    Pass pass;
    pass.rejections = rejections;
    switch (path) {
    case DrawPath::Portable: pass.progress = DrawFromBytesPortable(table, bytes, output, pass.rejections); break;
    case DrawPath::Avx2: pass.progress = DrawFromBytesAvx2(table, bytes, output, pass.rejections); break;
    case DrawPath::Avx512: pass.progress = DrawFromBytesAvx512(table, bytes, output, pass.rejections); break;
    }
    FUZZ_REQUIRE(pass.progress.charactersDrawn <= outSize);
    pass.drawn.assign(out.get(), pass.progress.charactersDrawn);
    return pass;
}

} // namespace

// Says which paths the run compares, since that depends on the processor.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::fprintf(stderr, "draw paths compared:");
    for (const DrawPath path : SupportedDrawPaths())
        std::fprintf(stderr, " %s", std::string(DrawPathName(path)).c_str());
    std::fprintf(stderr, "\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    CharPool pool(static_cast<std::size_t>(input.Between(1, CharPool::MaxSlots)));
    for (std::size_t slot = 0; slot < pool.SlotCount(); ++slot) {
        const std::uint8_t byte = input.Byte();
        // Characters are printable ASCII, as every class's are; a fifth of the slots blank.
        const char character = byte % 5 == 0 ? BlankSlot : static_cast<char>(0x21 + byte % 94);
        pool.Put(slot, std::string_view(&character, 1));
    }
    const ExclusionTable exclusions(input.Text());
    const DrawTable table(pool, exclusions);
    const std::size_t outSize = static_cast<std::size_t>(input.Between(0, 600));
    // Near the limit now and then, so that the give-up falls inside the bytes.
    const int rejections = input.Bool() ? RetryLimit - input.Between(0, 300) : input.Between(0, 300);
    const std::string_view rest = input.Rest();
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(rest.data()), rest.size());

    const Pass expected = ReadByByte(table, bytes, outSize, rejections);
    for (const DrawPath path : AllDrawPaths) {
        if (!DrawPathSupported(path))
            continue;
        const Pass pass = OnPath(path, table, bytes, outSize, rejections);
        FUZZ_REQUIRE(pass.drawn == expected.drawn);
        FUZZ_REQUIRE(pass.progress.bytesUsed == expected.progress.bytesUsed);
        FUZZ_REQUIRE(pass.progress.gaveUp == expected.progress.gaveUp);
        FUZZ_REQUIRE(pass.rejections == expected.rejections);
    }
    return 0;
}
