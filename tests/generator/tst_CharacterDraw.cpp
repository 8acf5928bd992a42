#include "CharPoolBuilders.h"
#include "CharacterDraw.h"
#include "PoolTestSupport.h"
#include "ScriptedRandomSource.h"

#include <doctest/doctest.h>

#include <random>
#include <string>
#include <vector>

using namespace voxtane;

namespace {

constexpr int CandidatesPerPosition = RetryLimit + 1;

struct Pass {
    DrawProgress progress;
    int rejections = 0;
    std::string drawn;
};

template <typename Draw>
Pass RunPass(Draw draw, const DrawTable& table, const std::vector<unsigned char>& bytes,
             std::size_t outSize, int rejections)
{
    // Room past the output shows a write beyond it.
    std::vector<char> out(outSize + 64, '#');
    Pass pass;
    pass.rejections = rejections;
    pass.progress = draw(table, bytes, std::span(out).first(outSize), pass.rejections);
    pass.drawn = std::string(out.data(), pass.progress.charactersDrawn);
    if (std::string(out.data() + outSize, 64) != std::string(64, '#'))
        pass.drawn += " and wrote past the output";
    return pass;
}

std::string Describe(const Pass& pass)
{
    return std::to_string(pass.progress.bytesUsed) + " bytes, "
           + std::to_string(pass.progress.charactersDrawn) + " characters"
           + (pass.progress.gaveUp ? ", gave up" : "") + ", " + std::to_string(pass.rejections)
           + " rejections, \"" + pass.drawn + "\"";
}

} // namespace

// The wide form must be a faster way to the same answer, to the byte: a random mix of
// pools (some with nothing acceptable), byte counts, output sizes and rejections carried
// in, up to and past the limit.
TEST_CASE("The wide and the portable draw agree")
{
    if (!WideDrawSupported()) {
        MESSAGE("skipped: this processor has no AVX-512 VBMI2");
        return;
    }
    std::mt19937_64 engine(0x766f78);
    const std::string exclusionTexts[] = {"", SymbolBytes, "0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
    for (int round = 0; round < 3000; ++round) {
        const int options = int(engine() % (AllOptions + 1));
        const std::string& excluded = exclusionTexts[engine() % 4];
        const CharPool pool = round % 5 == 0 ? BuildPatternPool("0XxHh"[engine() % 5])
                                             : BuildLengthPool(LengthSettings(options));
        const DrawTable table(pool, ExclusionTable(excluded));

        std::vector<unsigned char> bytes(engine() % 2000);
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(engine());
        const std::size_t outSize = engine() % 400;
        // Mostly fresh positions; some close to the limit, where the wide form hands over
        // to the exact byte-by-byte count.
        const int rejections = round % 3 == 0 ? RetryLimit - int(engine() % 200) : 0;

        const Pass portable = RunPass(DrawFromBytesPortable, table, bytes, outSize, rejections);
        const Pass wide = RunPass(DrawFromBytesWide, table, bytes, outSize, rejections);
        INFO("round ", round, ": portable ", Describe(portable), "; wide ", Describe(wide));
        REQUIRE(portable.progress.bytesUsed == wide.progress.bytesUsed);
        REQUIRE(portable.progress.charactersDrawn == wide.progress.charactersDrawn);
        REQUIRE(portable.progress.gaveUp == wide.progress.gaveUp);
        REQUIRE(portable.rejections == wide.rejections);
        REQUIRE(portable.drawn == wide.drawn);
    }
}

// The count of rejected candidates goes on across the source's blocks, whatever their
// size, and so does the draw itself.
TEST_CASE("Drawing goes on across the source's blocks")
{
    const DrawTable table(BuildLengthPool(LengthSettings(UpperCase)), ExclusionTable(""));
    // Slot 0 is blank; 10 to 35 hold A to Z.
    Script letters;
    for (std::uint32_t slot = 10; slot < 36; ++slot)
        letters = Joined({letters, Script(slot, 0), {slot}});
    const Script lastChance = Joined({Script(CandidatesPerPosition - 1, 0), {35}});
    const Script tooMany(CandidatesPerPosition, 0);

    for (int window : {1, 63, 64, 65, 4096, 65536}) {
        INFO("blocks of ", window, " bytes");
        ScriptedRandomSource enough(SlotBytes(LengthPoolSlots, Joined({letters, lastChance})),
                                    std::size_t(window));
        std::vector<char> out(27);
        CHECK(DrawCharacters(table, out, enough) == out.size());
        CHECK(std::string(out.data(), 27) == "ABCDEFGHIJKLMNOPQRSTUVWXYZZ");
        CHECK(enough.UsedCount() == letters.size() + lastChance.size());

        ScriptedRandomSource exhausted(SlotBytes(LengthPoolSlots, Joined({letters, tooMany})),
                                       std::size_t(window));
        CHECK(DrawCharacters(table, out, exhausted) == 26);
        CHECK(exhausted.UsedCount() == letters.size() + tooMany.size());
    }
}
