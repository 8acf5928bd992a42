#include "EachClassBatch.h"

#include "EachClassRule.h"
#include "StringGenerator.h"

#include <algorithm>

namespace voxtane {

namespace {

// Passes on the lines that meet the rule, and counts the lines missed since the last one
// passed on: the draws of the line still wanted.
class RuleFilter final : public LineSink {
public:
    RuleFilter(const EachClassRule& rule, LineSink& sink) : rule_(rule), sink_(sink) {}

    void TakeLine(std::string_view line) override
    {
        if (Passes(line))
            sink_.TakeLine(line);
    }

    void TakeAsciiLines(std::string_view lines, std::size_t count) override
    {
        const std::size_t length = count == 0 ? 0 : lines.size() / count;
        for (std::size_t line = 0; line < count; ++line) {
            const std::string_view text = lines.substr(line * length, length);
            if (Passes(text))
                sink_.TakeAsciiLines(text, 1);
        }
    }

    std::int32_t Delivered() const { return delivered_; }
    int Misses() const { return misses_; }

private:
    bool Passes(std::string_view line)
    {
        if (!rule_.IsMetBy(line)) {
            ++misses_;
            return false;
        }
        ++delivered_;
        misses_ = 0;
        return true;
    }

    const EachClassRule& rule_;
    LineSink& sink_;
    std::int32_t delivered_ = 0;
    int misses_ = 0;
};

} // namespace

BatchOutcome GenerateEachClassBatch(const GenerationSettings& settings, LineSink& sink,
                                    RandomSource& random)
{
    const EachClassRule rule(settings);
    RuleFilter filter(rule, sink);
    GenerationSettings round = settings;
    while (filter.Delivered() < settings.Count) {
        // No more lines than are still wanted, so none is drawn in vain, and no more than
        // the wanted line has draws left, so a give-up ends on its last draw.
        round.Count = std::min(settings.Count - filter.Delivered(), RetryLimit + 1 - filter.Misses());
        if (GenerateBatch(round, filter, random) == BatchOutcome::boGaveUp)
            return BatchOutcome::boGaveUp;
        if (filter.Misses() > RetryLimit)
            return BatchOutcome::boRuleUnmet;
    }
    return BatchOutcome::boCompleted;
}

} // namespace voxtane
