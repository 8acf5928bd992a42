/*
 * Tests each step of generation with ScriptedRandomSource, which hands out exactly the bytes
 * SlotBytes builds from a script of slot numbers for a pool of the given size. The steps are
 * ExclusionTable's reading of code page 932 text, DrawCharacter's redraw loop up to RetryLimit,
 * line-ordered drawing in both modes, the ASCII marks passed to the sink, and the way a batch
 * gives up. Most cases end by comparing UsedCount with the script's length, which shows that every
 * scripted byte was used and no byte more.
 */
#include "CollectingLineSink.h"
#include "ExclusionTable.h"
#include "CharPoolBuilders.h"
#include "PoolTestSupport.h"
#include "ScriptedRandomSource.h"
#include "StringGenerator.h"
#include "TestRandomSources.h"

#include <doctest/doctest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace voxtane;

namespace {

// Candidates one position tests before it gives up: the first draw and every redraw.
constexpr int CandidatesPerPosition = RetryLimit + 1;

// In a script, a byte that picks no slot of the length-mode pool: FromByte answers n for it.
constexpr std::uint32_t NoSlot = LengthPoolSlots;
// The pattern pool's counterpart: a byte that selects no slot there.
constexpr std::uint32_t NoPatternSlot = PatternPoolSlots;

using Lines = std::vector<std::string>;

} // namespace

// Every byte value is checked, so a misread text shows as a wrong entry anywhere.
TEST_CASE("An exclusion text is read as code page 932 characters")
{
    struct Row {
        std::string_view name;
        std::string text;
        std::string excluded;
    };
    // The lead bytes tested are 0x81, 0x9F, 0xE0 and 0xFC, so "\x83\x41" is one two-byte character
    // and its 0x41 excludes nothing; a lead byte with nothing after it is dropped.
    const Row rows[] = {
        {"empty text excludes nothing", "", ""},
        {"single bytes exclude exactly themselves", "aZ0- ", "aZ0- "},
        {"second byte 0x41 of a two-byte character is not A", "\x83\x41", ""},
        {"full-width A excludes neither A nor its second byte", "\x82\x60", ""},
        {"byte after a two-byte character stands alone", "\x83\x41" "B", "B"},
        {"second byte in the lead range is still a second byte", "\x81\x81" "A", "A"},
        {"lead bytes 0x81 0x9F 0xE0 0xFC take the next byte", "\x81" "A" "\x9F" "B" "\xE0" "C" "\xFC" "D", ""},
        {"bytes 0x80 0xA0 0xDF 0xFD are one-byte characters", "\x80" "A" "\xA0" "B" "\xDF" "C" "\xFD" "D",
         "\x80" "A" "\xA0" "B" "\xDF" "C" "\xFD" "D"},
        {"lead byte at the end excludes nothing", "a\x83", "a"},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        const ExclusionTable table(row.text);
        for (int code = 0; code < 256; ++code) {
            // The int is turned back into char so that codes above 127 match the bytes the text
            // holds.
            const char byte = static_cast<char>(code);
            INFO("byte ", code);
            CHECK(table.Excludes(byte) == (row.excluded.find(byte) != std::string::npos));
        }
    }
}

// The script holds exactly the bytes the position must use, named by the slots they
// draw: running past it throws, and stopping short leaves bytes unused.
TEST_CASE("A position draws until a candidate is acceptable or the limit is reached")
{
    struct Row {
        std::string_view name;
        int options;
        std::string excludedChars;
        Script script;
        std::string drawn;  // empty when the position gives up
    };
    // UpperCase leaves slot 0 (a digit) blank, so these are exactly the candidates a position
    // tests before it gives up.
    const Script rejected(CandidatesPerPosition, 0);
    // Were they counted, the position would give up a thousand candidates early.
    const Script withSkipped = Joined({Script(1000, NoSlot), Script(CandidatesPerPosition - 1, 0)});
    // Under AllOptions, slots 93, 103 and 113 are the extra copies of '0', and slot 122 is blank
    // without MoreDigits.
    const Row rows[] = {
        {"first acceptable candidate is taken", AllOptions, "", {0}, "0"},
        {"blank slot is drawn again", UpperCase, "", {0, 122, 10}, "A"},
        {"excluded digit is drawn again in every copy", AllOptions, "0", {0, 93, 113, 1}, "1"},
        {"exclusion is case exact", AllOptions, "A", {10, 36}, "a"},
        {"excluded space still never yields a blank", UpperCase, " ", {0, 10}, "A"},
        {"two-byte character ending in 0x41 leaves A drawable", UpperCase, "\x83\x41", {10}, "A"},
        {"a byte that picks no slot is passed over", UpperCase, "", {NoSlot, 0, NoSlot, 10}, "A"},
        {"gives up after 100001 rejected candidates", UpperCase, "", rejected, ""},
        {"takes an acceptable 100001st candidate", UpperCase, "",
         Joined({Script(CandidatesPerPosition - 1, 0), {10}}), "A"},
        {"bytes that pick no slot do not count towards the limit", UpperCase, "", Joined({withSkipped, {10}}),
         "A"},
        {"bytes that pick no slot before the last rejected candidate", UpperCase, "",
         Joined({withSkipped, {NoSlot, 0}}), ""},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        ScriptedRandomSource random(SlotBytes(LengthPoolSlots, row.script));
        const std::optional<char> character = DrawCharacter(
            BuildLengthPool(LengthSettings(row.options)), ExclusionTable(row.excludedChars), random);

        // An empty string stands for DrawCharacter returning no character, that is, giving up.
        CHECK((character ? std::string(1, *character) : std::string()) == row.drawn);
        CHECK(random.UsedCount() == row.script.size());
    }
}

TEST_CASE("Length mode draws in line order")
{
    GenerationSettings settings = LengthSettings(AllOptions);
    settings.ExcludedChars = SymbolBytes;
    settings.Length = 3;
    settings.Count = 2;
    // Line 1: "0", the excluded "-" drawn again, "A", a byte that picks no slot, "a";
    // line 2: the last, the first extra copy of the digits, then "5".
    ScriptedRandomSource random(SlotBytes(LengthPoolSlots, {0, 62, 10, NoSlot, 36, 122, 93, 5}));
    CollectingLineSink sink;

    REQUIRE(GenerateBatch(settings, sink, random) == BatchOutcome::boCompleted);
    CHECK(sink.lines == Lines{"0Aa", "905"});
    CHECK(random.UsedCount() == 8);
    // A completed batch must not ask the source to Randomize.
    CHECK(random.RandomizeCalls() == 0);
}

TEST_CASE("Pattern mode draws placeholders and copies everything else")
{
    struct Row {
        std::string_view name;
        std::string pattern;
        std::string excludedChars;
        int count;
        Script script;
        Lines lines;
    };
    // Pattern slots run 0–9 digits, 10–35 upper case and 36–61 lower case; a placeholder treats
    // slots outside its own set as blank, as 40 is for H and 33 ('X') is once X is excluded.
    const Row rows[] = {
        {"usual pattern copies hyphens although they are excluded", "XX-xx-00-HH-hh", SymbolBytes, 1,
         {10, 11, 36, 37, 0, 1, 9, 35, 0, 61}, {"AB-ab-01-9Z-0z"}},
        {"lines and placeholders are drawn in order", "x0", "", 2, {36, 0, 61, 9}, {"a0", "z9"}},
        {"a run of one placeholder passes over a byte that picks no slot", "XXX", "", 1,
         {10, NoPatternSlot, 11, 12}, {"ABC"}},
        {"blank slot of a placeholder is drawn again", "H", "", 1, {40, 12}, {"C"}},
        {"excluded character is drawn again", "0", "0", 1, {0, 1}, {"1"}},
        {"excluding X removes the letter, not the placeholder", "X", "X", 1, {33, 10}, {"A"}},
        {"no placeholder: identical copies and no draw", "abc-123 YO9", "", 3, {},
         {"abc-123 YO9", "abc-123 YO9", "abc-123 YO9"}},
        {"empty pattern: empty lines", "", "", 3, {}, {"", "", ""}},
        {"katakana do is copied whole although its second byte is h", "\x83\x68" "h", "", 1, {0},
         {"\x83\x68" "0"}},
        {"two-byte characters ending in X, x and H are copied whole", "\x83\x58\x83\x78\x83\x48", "", 1, {},
         {"\x83\x58\x83\x78\x83\x48"}},
        {"lead bytes 0x81 0x9F 0xE0 0xFC take the next byte", "\x81X\x9FX\xE0X\xFCX", "", 1, {},
         {"\x81X\x9FX\xE0X\xFCX"}},
        {"bytes 0x80 0xA0 0xDF 0xFD are one-byte characters", "\x80X\xA0X\xDFX\xFDX", "", 1, {10, 11, 12, 13},
         {"\x80" "A" "\xA0" "B" "\xDF" "C" "\xFD" "D"}},
        {"lead byte at the end is copied alone", "x\x83", "", 2, {36, 37}, {"a\x83", "b\x83"}},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        GenerationSettings settings;
        settings.Mode = GenerationMode::gmPattern;
        settings.Pattern = row.pattern;
        settings.ExcludedChars = row.excludedChars;
        settings.Length = 1;
        settings.Count = row.count;
        ScriptedRandomSource random(SlotBytes(PatternPoolSlots, row.script));
        CollectingLineSink sink;

        REQUIRE(GenerateBatch(settings, sink, random) == BatchOutcome::boCompleted);
        CHECK(sink.lines == row.lines);
        CHECK(random.UsedCount() == row.script.size());
    }
}

// A sink need not read a line to know whether it is ASCII: length mode's lines always are,
// and a pattern's are exactly when its literals are.
TEST_CASE("Lines come marked as ASCII when they are so by construction")
{
    struct Row {
        std::string_view name;
        GenerationMode mode;
        std::string pattern;
        bool knownAscii;
    };
    const Row rows[] = {
        {"length mode", GenerationMode::gmLength, "", true},
        {"an ASCII pattern", GenerationMode::gmPattern, "XX-xx 00", true},
        {"a pattern with a two-byte character", GenerationMode::gmPattern, "\x83\x68" "X", false},
        {"a pattern with half-width katakana", GenerationMode::gmPattern, "\xB1" "X", false},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        // Built on every option so that length mode has a pool to draw from.
        GenerationSettings settings = LengthSettings(AllOptions);
        settings.Mode = row.mode;
        settings.Pattern = row.pattern;
        settings.Count = 3;
        // The byte values do not matter here, so a counting source is enough.
        CountingRandomSource random;
        CollectingLineSink sink;

        REQUIRE(GenerateBatch(settings, sink, random) == BatchOutcome::boCompleted);
        // One mark per line, each equal to the row's expected value.
        CHECK(sink.knownAscii == std::vector<bool>(3, row.knownAscii));
    }
}

// The script ends with exactly the candidates the failing position tests.
TEST_CASE("Giving up keeps the finished lines only")
{
    struct Row {
        std::string_view name;
        GenerationMode mode;
        int options;
        std::string pattern;
        std::string excludedChars;
        int length;
        Script drawsBefore;
        std::uint32_t rejectedSlot;
        Lines lines;
    };
    // Slot 50 is a lower-case slot, blank with Digits alone; slot 5 is the excluded '5'; slot 0 is
    // blank for X.
    const Row rows[] = {
        {"all options off: first character, no line", GenerationMode::gmLength, NoOptions, "", "", 8, {}, 0,
         {}},
        {"placeholder 0 with every digit excluded: no line", GenerationMode::gmPattern, NoOptions, "0",
         "0123456789", 1, {}, 5, {}},
        {"length mode, line 3 fails on its second character", GenerationMode::gmLength, Digits, "", "", 2,
         {0, 1, 2, 3, 4}, 50, {"01", "23"}},
        {"pattern mode, line 2 fails after a literal", GenerationMode::gmPattern, NoOptions, "0-X", "", 1,
         {1, 10, 2}, 0, {"1-A"}},
        // Length mode draws many lines at a time, 661 lines of 99 in the first go.
        {"length mode, line 700 fails on its first character", GenerationMode::gmLength, Digits, "", "", 99,
         Script(699 * 99, 0), 50, Lines(699, std::string(99, '0'))},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        GenerationSettings settings = LengthSettings(row.options);
        settings.Mode = row.mode;
        settings.Pattern = row.pattern;
        settings.ExcludedChars = row.excludedChars;
        settings.Length = row.length;
        // 1000 lines requested, so the failing position always comes before the batch could
        // finish.
        settings.Count = 1000;
        // The lines before the failure, then exactly the candidates the failing position tests.
        const Script script = Joined({row.drawsBefore, Script(CandidatesPerPosition, row.rejectedSlot)});
        const std::uint32_t range = row.mode == GenerationMode::gmLength ? LengthPoolSlots : PatternPoolSlots;
        ScriptedRandomSource random(SlotBytes(range, script));
        CollectingLineSink sink;

        REQUIRE(GenerateBatch(settings, sink, random) == BatchOutcome::boGaveUp);
        // The line that was being built when the position gave up ("4" or "1-" style partial)
        // never reaches the sink.
        CHECK(sink.lines == row.lines);
        CHECK(random.UsedCount() == script.size());
    }
}
