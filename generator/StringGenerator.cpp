#include "StringGenerator.h"

#include "CharPoolBuilders.h"
#include "DrawTable.h"
#include "PatternWalk.h"

#include "SecureWipe.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace voxtane {

namespace {

// Characters drawn in one go in length mode: many lines at a time, so that a line costs
// no call into the source, in a buffer that stays small whatever the count.
constexpr std::size_t BlockCharacters = 64 * 1024;

// Text that held drawn characters, wiped when it goes.
class WipedText {
public:
    explicit WipedText(std::string text) : text_(std::move(text)) {}
    ~WipedText() { SecureWipe(text_.data(), text_.size()); }
    WipedText(const WipedText&) = delete;
    WipedText& operator=(const WipedText&) = delete;

    char* data() { return text_.data(); }
    std::string_view view() const { return text_; }

private:
    std::string text_;
};

// A stretch of consecutive pattern placeholders that draw through the same table.
struct PlaceholderRun {
    std::size_t first = 0;
    std::size_t length = 0;
    const DrawTable* table = nullptr;
};

BatchOutcome GenerateLengthLines(const GenerationSettings& settings,
                                 const ExclusionTable& exclusions, LineSink& sink,
                                 RandomSource& random)
{
    const DrawTable table(BuildLengthPool(settings), exclusions);
    // Negative numbers, which the runnability check rules out, are taken as 0 rather than
    // as huge sizes.
    const auto length = static_cast<std::size_t>(std::max(settings.Length, 0));
    const auto count = static_cast<std::size_t>(std::max(settings.Count, 0));
    const std::size_t linesPerBlock =
        std::min(count, std::max<std::size_t>(1, BlockCharacters / std::max<std::size_t>(length, 1)));
    WipedText block(std::string(linesPerBlock * length, BlankSlot));
    for (std::size_t done = 0; done < count;) {
        const std::size_t lines = std::min(linesPerBlock, count - done);
        const std::span<char> characters(block.data(), lines * length);
        const std::size_t drawn = DrawCharacters(table, characters, random);
        // The lines finished before a give-up are delivered; the one it hit is dropped.
        const std::size_t finished = length == 0 ? lines : drawn / length;
        if (finished > 0)
            sink.TakeAsciiLines(block.view().substr(0, finished * length), finished);
        if (drawn < characters.size())
            return BatchOutcome::boGaveUp;
        done += lines;
    }
    return BatchOutcome::boCompleted;
}

BatchOutcome GeneratePatternLines(const GenerationSettings& settings,
                                  const ExclusionTable& exclusions, LineSink& sink,
                                  RandomSource& random)
{
    // The pattern is walked once: literal bytes stay in the line as they are, and each
    // line only overwrites the placeholders, one table a placeholder byte.
    std::map<char, DrawTable> tables;
    std::vector<PlaceholderRun> runs;
    std::size_t position = 0;
    WalkPattern(
        settings.Pattern,
        [&position](std::string_view literal) {
            position += literal.size();
            return true;
        },
        [&](char placeholder) {
            const DrawTable& table =
                tables.try_emplace(placeholder, BuildPatternPool(placeholder), exclusions)
                    .first->second;
            if (!runs.empty() && runs.back().table == &table
                && runs.back().first + runs.back().length == position)
                ++runs.back().length;
            else
                runs.push_back({position, 1, &table});
            ++position;
            return true;
        });

    // Drawn characters are ASCII, so the pattern's literals alone say whether a line is.
    const bool ascii = std::all_of(settings.Pattern.begin(), settings.Pattern.end(),
                                   [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    WipedText line(settings.Pattern);
    for (std::int32_t lineIndex = 0; lineIndex < settings.Count; ++lineIndex) {
        for (const PlaceholderRun& run : runs) {
            if (DrawCharacters(*run.table, {line.data() + run.first, run.length}, random) < run.length)
                return BatchOutcome::boGaveUp;
        }
        if (ascii)
            sink.TakeAsciiLines(line.view(), 1);
        else
            sink.TakeLine(line.view());
    }
    return BatchOutcome::boCompleted;
}

} // namespace

std::optional<char> DrawCharacter(const CharPool& pool, const ExclusionTable& exclusions,
                                  RandomSource& random)
{
    char character = BlankSlot;
    if (DrawCharacters(DrawTable(pool, exclusions), {&character, 1}, random) == 0)
        return std::nullopt;
    return character;
}

BatchOutcome GenerateBatch(const GenerationSettings& settings, LineSink& sink,
                           RandomSource& random)
{
    const ExclusionTable exclusions(settings.Exclusions());
    if (settings.Mode == GenerationMode::gmLength)
        return GenerateLengthLines(settings, exclusions, sink, random);
    return GeneratePatternLines(settings, exclusions, sink, random);
}

} // namespace voxtane
