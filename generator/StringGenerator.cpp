#include "StringGenerator.h"

#include "CharPoolBuilders.h"
#include "LeadByte.h"

#include <string>

namespace voxtane {

namespace {

BatchOutcome GenerateLengthLines(const GenerationSettings& settings,
                                 const ExclusionTable& exclusions, LineSink& sink,
                                 RandomSource& random)
{
    const CharPool pool = BuildLengthPool(settings);
    std::string line;
    line.reserve(static_cast<std::size_t>(settings.Length));
    for (std::int32_t lineIndex = 0; lineIndex < settings.Count; ++lineIndex) {
        line.clear();
        for (std::int32_t position = 0; position < settings.Length; ++position) {
            const std::optional<char> character = DrawCharacter(pool, exclusions, random);
            if (!character)
                return BatchOutcome::boGaveUp;
            line.push_back(*character);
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
            if (IsLeadByte(static_cast<unsigned char>(byte))) {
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

std::optional<char> DrawCharacter(const CharPool& pool, const ExclusionTable& exclusions,
                                  RandomSource& random)
{
    const auto slotCount = static_cast<std::uint32_t>(pool.SlotCount());
    // The first draw, then up to RetryLimit redraws.
    for (int draw = 0; draw <= RetryLimit; ++draw) {
        const char candidate = pool.Slot(random.uniform(slotCount));
        if (!exclusions.Excludes(candidate) && candidate != BlankSlot)
            return candidate;
    }
    return std::nullopt;
}

BatchOutcome GenerateBatch(const GenerationSettings& settings, LineSink& sink,
                           RandomSource& random)
{
    const ExclusionTable exclusions(settings.ExcludedChars);
    if (settings.Mode == GenerationMode::gmLength)
        return GenerateLengthLines(settings, exclusions, sink, random);
    return GeneratePatternLines(settings, exclusions, sink, random);
}

} // namespace voxtane
