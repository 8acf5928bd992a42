#include "StringGenerator.h"

#include "CharPoolBuilders.h"
#include "PatternWalk.h"

#include <algorithm>
#include <string>

namespace voxtane {

namespace {

BatchOutcome GenerateLengthLines(const GenerationSettings& settings,
                                 const ExclusionTable& exclusions, LineSink& sink,
                                 RandomSource& random)
{
    const CharPool pool = BuildLengthPool(settings);
    // Every position is overwritten before the line is delivered. A negative length,
    // which the runnability check rules out, is taken as 0 rather than as a huge size.
    std::string line(static_cast<std::size_t>(std::max(settings.Length, 0)), BlankSlot);
    for (std::int32_t lineIndex = 0; lineIndex < settings.Count; ++lineIndex) {
        for (char& position : line) {
            const std::optional<char> character = DrawCharacter(pool, exclusions, random);
            if (!character)
                return BatchOutcome::boGaveUp;
            position = *character;
        }
        sink.TakeLine(line);
    }
    return BatchOutcome::boCompleted;
}

BatchOutcome GeneratePatternLines(const GenerationSettings& settings,
                                  const ExclusionTable& exclusions, LineSink& sink,
                                  RandomSource& random)
{
    std::string line;
    line.reserve(settings.Pattern.size());
    const auto appendLiteral = [&line](std::string_view literal) {
        line.append(literal);
        return true;
    };
    const auto appendDrawn = [&](char placeholder) {
        const std::optional<char> character =
            DrawCharacter(BuildPatternPool(placeholder), exclusions, random);
        if (character)
            line.push_back(*character);
        return character.has_value();
    };
    for (std::int32_t lineIndex = 0; lineIndex < settings.Count; ++lineIndex) {
        line.clear();
        if (!WalkPattern(settings.Pattern, appendLiteral, appendDrawn))
            return BatchOutcome::boGaveUp;
        sink.TakeLine(line);
    }
    return BatchOutcome::boCompleted;
}

} // namespace

BatchOutcome GenerateBatch(const GenerationSettings& settings, LineSink& sink,
                           RandomSource& random)
{
    const ExclusionTable exclusions(settings.ExcludedChars);
    if (settings.Mode == GenerationMode::gmLength)
        return GenerateLengthLines(settings, exclusions, sink, random);
    return GeneratePatternLines(settings, exclusions, sink, random);
}

} // namespace voxtane
