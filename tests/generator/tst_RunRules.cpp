// The rules a run's settings carry, as the window and voxtane-gen both hand them over:
// the look-alikes left out of every draw and strength, and the each-class rule choosing
// the batch and its strength.
#include "CollectingLineSink.h"
#include "EachClassStrength.h"
#include "EachClassTestSupport.h"
#include "RunRules.h"
#include "SeededRandomSource.h"
#include "StringGenerator.h"

#include <doctest/doctest.h>

#include <set>

using namespace voxtane;

namespace {

// Settings shared by both modes: every option, "ab" excluded and NoLookalike set, so each drawn
// character must avoid both sets.
GenerationSettings LookalikeRun(GenerationMode mode)
{
    GenerationSettings settings = LengthSettings(AllOptions);
    settings.Mode = mode;
    settings.ExcludedChars = "ab";
    settings.Length = 12;
    settings.Count = 400;
    // Ends with the literal '8', which the check below drops before it searches a pattern line.
    settings.Pattern = "XX-xx-00-HH-hh-**-X8";
    settings.NoLookalike = true;
    return settings;
}

} // namespace

// Exclusions() appends LookalikeChars after ExcludedChars only while NoLookalike is set; with
// ExcludedChars empty it is the look-alikes alone.
TEST_CASE("the look-alikes join whichever excluded characters the settings hold")
{
    GenerationSettings settings;
    settings.ExcludedChars = "ab";
    CHECK(settings.Exclusions() == "ab");
    settings.NoLookalike = true;
    CHECK(settings.Exclusions() == "ab" + std::string(LookalikeChars));
    settings.ExcludedChars.clear();
    CHECK(settings.Exclusions() == LookalikeChars);
}

TEST_CASE("a run that leaves out the look-alikes draws none, in either mode, and its strength says so")
{
    for (GenerationMode mode : {GenerationMode::gmLength, GenerationMode::gmPattern}) {
        CAPTURE(static_cast<int>(mode));
        const GenerationSettings settings = LookalikeRun(mode);
        SeededRandomSource random(39);
        CollectingLineSink sink;
        REQUIRE(GenerateRun(settings, sink, random) == BatchOutcome::boCompleted);
        REQUIRE(sink.lines.size() == 400);
        for (const std::string& line : sink.lines) {
            // The pattern's own literals ('8' here) are copied, never drawn.
            const std::string drawn = mode == GenerationMode::gmPattern ? line.substr(0, line.size() - 1) : line;
            CHECK(drawn.find_first_of(std::string(LookalikeChars) + "ab") == std::string::npos);
        }
        // The same run with the look-alikes written out in ExcludedChars and the flag cleared: its
        // plain strength must equal the run's strength.
        GenerationSettings spelled = settings;
        spelled.NoLookalike = false;
        spelled.ExcludedChars = settings.Exclusions();
        CHECK(MeasureRunStrength(settings).ShannonBits == MeasureStrength(spelled).ShannonBits);
        // With only "ab" excluded the pool is larger, so its strength must come out higher than
        // the run's.
        spelled.ExcludedChars = "ab";
        CHECK(MeasureRunStrength(settings).ShannonBits < MeasureStrength(spelled).ShannonBits);
    }
}

TEST_CASE("the each-class rule picks the batch and the strength in length mode, and a pattern ignores it")
{
    GenerationSettings settings = LengthSettings(Digits | UpperCase | LowerCase);
    settings.Length = 3;
    settings.Count = 300;
    settings.EachClass = true;
    SeededRandomSource random(38);
    CollectingLineSink sink;
    // Length 3 with three classes on means every line must hold exactly one character of each
    // class.
    REQUIRE(GenerateRun(settings, sink, random) == BatchOutcome::boCompleted);
    for (const std::string& line : sink.lines) {
        std::set<int> classes;
        for (char character : line)
            classes.insert(ClassIndex(character));
        CHECK(classes.size() == 3);
    }
    CHECK(MeasureRunStrength(settings).ShannonBits == MeasureEachClassStrength(settings).ShannonBits);
    // The rule leaves fewer possible lines, so the run's strength must fall below the plain
    // measure.
    CHECK(MeasureRunStrength(settings).ShannonBits < MeasureStrength(settings).ShannonBits);

    // Both sources start from seed 37, so GenerateRun must match GenerateBatch in outcome and in
    // lines when the rule has no effect on a pattern.
    settings.Mode = GenerationMode::gmPattern;
    settings.Pattern = "X0";
    SeededRandomSource first(37);
    SeededRandomSource second(37);
    CollectingLineSink withRule;
    CollectingLineSink plain;
    CHECK(GenerateRun(settings, withRule, first) == GenerateBatch(settings, plain, second));
    CHECK(withRule.lines == plain.lines);
    CHECK(MeasureRunStrength(settings).ShannonBits == MeasureStrength(settings).ShannonBits);
}
