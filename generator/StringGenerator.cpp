#include "StringGenerator.h"

#include "CharPoolBuilders.h"
#include "Cp932.h"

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
    const std::string_view pattern = settings.Pattern;
    std::string line;
    line.reserve(pattern.size());
    for (std::int32_t lineIndex = 0; lineIndex < settings.Count; ++lineIndex) {
        line.clear();
        for (std::size_t i = 0; i < pattern.size();) {
            const char byte = pattern[i];
            if (IsDBCSLeadByte(static_cast<unsigned char>(byte))) {
                // The trailing byte may look like a placeholder; it is part of the character.
                line.append(pattern.substr(i, 2));
                i += 2;
                continue;
            }
            if (IsPlaceholder(byte)) {
                const std::optional<char> character =
                    DrawCharacter(BuildPatternPool(byte), exclusions, random);
                if (!character)
                    return BatchOutcome::boGaveUp;
                line.push_back(*character);
            } else {
                line.push_back(byte);
            }
            ++i;
        }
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
