#include "CharPoolBuilders.h"
#include "CharacterDraw.h"
#include "PoolTestSupport.h"
#include "ScriptedRandomSource.h"

#include <doctest/doctest.h>

#include <array>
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

// The byte values of a table that give a character, a rejected candidate, and no candidate.
enum ByteKind { Character, Rejected, NoCandidate };

std::array<std::vector<unsigned char>, 3> BytesByKind(const DrawTable& table)
{
    std::array<std::vector<unsigned char>, 3> ofKind;
    for (int byte = 0; byte < 256; ++byte) {
        const unsigned char entry = table.Entry(static_cast<unsigned char>(byte));
        const ByteKind kind = DrawTable::IsCharacter(entry)                  ? Character
                              : entry == DrawTable::RejectedCandidate ? Rejected
                                                                      : NoCandidate;
        ofKind[kind].push_back(static_cast<unsigned char>(byte));
    }
    return ofKind;
}

// The rule itself, one byte at a time: what every path must give.
DrawProgress DrawByRule(const DrawTable& table, std::span<const unsigned char> bytes, std::span<char> out,
                        int& rejections)
{
    DrawProgress progress;
    for (unsigned char byte : bytes) {
        if (progress.charactersDrawn == out.size())
            break;
        ++progress.bytesUsed;
        const unsigned char entry = table.Entry(byte);
        if (DrawTable::IsCharacter(entry)) {
            out[progress.charactersDrawn++] = static_cast<char>(entry);
            rejections = 0;
        } else if (entry == DrawTable::RejectedCandidate && ++rejections > RetryLimit) {
            progress.gaveUp = true;
            break;
        }
    }
    return progress;
}

using DrawForm = DrawProgress (*)(const DrawTable&, std::span<const unsigned char>, std::span<char>, int&);

struct Form {
    DrawPath path;
    DrawForm draw;
};

const Form Forms[] = {
    {DrawPath::Portable, DrawFromBytesPortable},
    {DrawPath::Avx2, DrawFromBytesAvx2},
    {DrawPath::Avx512, DrawFromBytesAvx512},
};

// Random bytes, or runs of bytes of one kind (characters, rejected candidates, bytes that
// are no candidate) of random lengths, so that runs cross the 32- and 64-byte blocks of the
// wide forms at every offset.
std::vector<unsigned char> MixedBytes(std::mt19937_64& engine, const DrawTable& table, std::size_t size)
{
    const auto ofKind = BytesByKind(table);
    std::vector<unsigned char> bytes;
    const bool inRuns = engine() % 2 == 0;
    while (bytes.size() < size) {
        const std::vector<unsigned char>& kind = ofKind[engine() % 3];
        const std::size_t run = inRuns ? 1 + engine() % 140 : 1;
        for (std::size_t i = 0; i < run && bytes.size() < size; ++i)
            bytes.push_back(inRuns && !kind.empty() ? kind[engine() % kind.size()]
                                                    : static_cast<unsigned char>(engine()));
    }
    return bytes;
}

} // namespace

// Every path must be a faster way to the rule's answer, to the byte: a random
// mix of pools (some with nothing acceptable), byte streams, output sizes and rejections
// carried in, up to and past the limit.
TEST_CASE("Every draw path gives the same characters, byte counts and give-ups")
{
    std::mt19937_64 engine(0x766f78);
    const std::string exclusionTexts[] = {"", SymbolBytes, "0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
    for (const Form& form : Forms) {
        if (!DrawPathSupported(form.path)) {
            MESSAGE("skipped: this processor has no ", DrawPathName(form.path), " path");
            continue;
        }
        for (int round = 0; round < 3000; ++round) {
            const int options = int(engine() % (AllOptions + 1));
            const std::string& excluded = exclusionTexts[engine() % 4];
            const CharPool pool = round % 5 == 0 ? BuildPatternPool("0XxHh"[engine() % 5])
                                                 : BuildLengthPool(LengthSettings(options));
            const DrawTable table(pool, ExclusionTable(excluded));

            const std::vector<unsigned char> bytes = MixedBytes(engine, table, engine() % 2000);
            const std::size_t outSize = engine() % 400;
            // Mostly fresh positions; some close to the limit, where the wide forms hand
            // over to the exact byte-by-byte count.
            const int rejections = round % 3 == 0 ? RetryLimit - int(engine() % 200) : 0;

            const Pass expected = RunPass(DrawByRule, table, bytes, outSize, rejections);
            const Pass pass = RunPass(form.draw, table, bytes, outSize, rejections);
            INFO(DrawPathName(form.path), " round ", round);
            // Every field of both passes, so that a failure shows the two side by side.
            REQUIRE(Describe(pass) == Describe(expected));
        }
    }
}

// The wide forms count a block's rejections at its end and leave the last stretch before
// the limit to the exact count: bytes that are no candidate, across block edges, must
// neither count nor shift the byte where a position gives up.
TEST_CASE("Every draw path gives up at the same byte across blocks of no candidates")
{
    // Only the upper-case letters: blank slots are rejected, and 10 byte values pick none.
    const DrawTable table(BuildLengthPool(LengthSettings(UpperCase)), ExclusionTable(""));
    const auto ofKind = BytesByKind(table);
    REQUIRE(ofKind[NoCandidate].size() == 10);
    struct Run {
        ByteKind kind;
        std::size_t count;
    };
    struct Row {
        std::string name;
        int carried;
        std::vector<Run> runs;
        Pass expected;
    };
    constexpr int All = CandidatesPerPosition;
    const Row rows[] = {
        {"no candidates first, then a full block short of the last candidate", 0,
         {{NoCandidate, 63}, {Rejected, All}, {NoCandidate, 100}},
         {{63 + All, 0, true}, All, ""}},
        {"no candidates across three block edges between rejections", 0,
         {{Rejected, 31}, {NoCandidate, 66}, {Rejected, All - 31}, {Character, 1}},
         {{66 + All, 0, true}, All, ""}},
        {"carried close to the limit, no candidates before the last ones", RetryLimit - 40,
         {{Rejected, 30}, {NoCandidate, 40}, {Rejected, 11}, {NoCandidate, 5}},
         {{81, 0, true}, RetryLimit + 1, ""}},
        {"a character after no candidates starts the count again", RetryLimit - 40,
         {{Rejected, 30}, {NoCandidate, 40}, {Character, 1}, {Rejected, 40}, {NoCandidate, 70}},
         {{181, 1, false}, 40, ""}},
    };
    for (const Row& row : rows) {
        std::vector<unsigned char> bytes;
        for (const Run& run : row.runs) {
            for (std::size_t i = 0; i < run.count; ++i)
                bytes.push_back(ofKind[run.kind][i % ofKind[run.kind].size()]);
        }
        for (const Form& form : Forms) {
            if (!DrawPathSupported(form.path))
                continue;
            const Pass pass = RunPass(form.draw, table, bytes, 256, row.carried);
            INFO(row.name, ", ", DrawPathName(form.path), ": ", Describe(pass));
            CHECK(pass.progress.bytesUsed == row.expected.progress.bytesUsed);
            CHECK(pass.progress.charactersDrawn == row.expected.progress.charactersDrawn);
            CHECK(pass.progress.gaveUp == row.expected.progress.gaveUp);
            CHECK(pass.rejections == row.expected.rejections);
        }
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
