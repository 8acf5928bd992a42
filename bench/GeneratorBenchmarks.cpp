// GenerateBatch with the program's CSPRNG source, against the cost of its draws alone.
#include "CharPoolBuilders.h"
#include "SodiumRandomSource.h"
#include "StringGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

using namespace voxtane;

namespace {

// Keeps every line, as the window does, so the sink's cost is part of the figure.
class TextSink final : public LineSink {
public:
    void TakeLine(std::string_view line) override
    {
        text.append(line);
        text.append("\r\n");
    }

    std::string text;
};

// Counts the draws another source serves.
class CountingRandomSource final : public RandomSource {
public:
    explicit CountingRandomSource(RandomSource& inner) : inner_(inner) {}

    std::uint32_t uniform(std::uint32_t n) override
    {
        ++draws;
        return inner_.uniform(n);
    }

    void Randomize() override { inner_.Randomize(); }

    std::int64_t draws = 0;

private:
    RandomSource& inner_;
};

GenerationSettings UsualSettings()
{
    GenerationSettings settings;
    settings.Mode = GenerationMode::gmLength;
    settings.UseDigits = true;
    settings.UseUpperCase = true;
    settings.UseLowerCase = true;
    settings.UseSymbols = true;
    settings.MoreDigits = true;
    settings.ExcludedChars = std::string(SymbolTable);
    settings.Length = 8;
    settings.Count = 10;
    return settings;
}

GenerationSettings LargestBatch()
{
    GenerationSettings settings = UsualSettings();
    settings.Length = 99;
    settings.Count = 9999;
    return settings;
}

void RunBatch(benchmark::State& state, const GenerationSettings& settings,
              BatchOutcome expected)
{
    SodiumRandomSource source;
    TextSink sink;
    sink.text.reserve(9999 * 102);
    for (auto _ : state) {
        sink.text.clear();
        if (GenerateBatch(settings, sink, source) != expected)
            state.SkipWithError("unexpected outcome");
        benchmark::DoNotOptimize(sink.text.data());
    }
}

void BM_LargestBatch(benchmark::State& state)
{
    RunBatch(state, LargestBatch(), BatchOutcome::boCompleted);
    state.counters["chars"] = 99.0 * 9999;
}

// As many draws as one largest batch consumes, from the same kind of source, through the
// same interface.
void BM_LargestBatchDrawsAlone(benchmark::State& state)
{
    SodiumRandomSource source;
    CountingRandomSource counter(source);
    TextSink sink;
    GenerateBatch(LargestBatch(), sink, counter);
    const std::int64_t draws = counter.draws;

    // Hidden from the optimiser, so the calls stay virtual as in GenerateBatch.
    RandomSource* random = &source;
    benchmark::DoNotOptimize(random);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < draws; ++i)
            benchmark::DoNotOptimize(random->uniform(LengthPoolSlots));
    }
    state.counters["draws"] = double(draws);
}

void BM_UsualPatternLargestCount(benchmark::State& state)
{
    GenerationSettings settings = UsualSettings();
    settings.Mode = GenerationMode::gmPattern;
    settings.Pattern = "XX-xx-00-HH-hh";
    settings.Count = 9999;
    RunBatch(state, settings, BatchOutcome::boCompleted);
}

// All options off: the first position tests its 100001 candidates and gives up.
void BM_GiveUp(benchmark::State& state)
{
    GenerationSettings settings = LargestBatch();
    settings.UseDigits = settings.UseUpperCase = settings.UseLowerCase = false;
    settings.UseSymbols = settings.MoreDigits = false;
    RunBatch(state, settings, BatchOutcome::boGaveUp);
}

} // namespace

BENCHMARK(BM_LargestBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestBatchDrawsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UsualPatternLargestCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiveUp)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
