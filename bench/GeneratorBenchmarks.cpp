// GenerateBatch with the program's CSPRNG source, against the cost of the random bytes it
// uses alone.
#include "CharPoolBuilders.h"
#include "CharacterDraw.h"
#include "DrawPathChoice.h"
#include "ErasingKeystream.h"
#include "SystemRandomSource.h"
#include "StringGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

// Counts the bytes another source hands out for use.
class CountingRandomSource final : public RandomSource {
public:
    explicit CountingRandomSource(RandomSource& inner) : inner_(inner) {}

    std::span<const unsigned char> UnusedBytes() override { return inner_.UnusedBytes(); }

    void Use(std::size_t count) override
    {
        used += count;
        inner_.Use(count);
    }

    void Randomize() override { inner_.Randomize(); }

    std::int64_t used = 0;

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

void RunBatch(benchmark::State& state, DrawPath path, const GenerationSettings& settings,
              BatchOutcome expected)
{
    UseDrawPath(path);
    SystemRandomSource source;
    TextSink sink;
    sink.text.reserve(9999 * 102);
    for (auto _ : state) {
        sink.text.clear();
        if (GenerateBatch(settings, sink, source) != expected)
            state.SkipWithError("unexpected outcome");
        benchmark::DoNotOptimize(sink.text.data());
    }
}

void BM_LargestBatch(benchmark::State& state, DrawPath path)
{
    RunBatch(state, path, LargestBatch(), BatchOutcome::boCompleted);
    state.counters["chars"] = 99.0 * 9999;
}

// The random bytes one largest batch uses, made by the same kind of source in the same
// blocks and wiped as they are used: the least a batch can cost.
void BM_LargestBatchBytesAlone(benchmark::State& state)
{
    SystemRandomSource source;
    CountingRandomSource counter(source);
    TextSink sink;
    GenerateBatch(LargestBatch(), sink, counter);
    const std::int64_t bytes = counter.used;

    for (auto _ : state) {
        for (std::int64_t left = bytes; left > 0;) {
            const auto take = std::min<std::int64_t>(left, std::int64_t(source.UnusedBytes().size()));
            benchmark::DoNotOptimize(source.UnusedBytes().data());
            source.Use(std::size_t(take));
            left -= take;
        }
    }
    state.counters["bytes"] = double(bytes);
}

// The draw alone, in the largest batch's pool, over 16 KiB of random bytes that stay in the
// first-level cache: its cost without the source's.
void BM_DrawOnly(benchmark::State& state, DrawPath path)
{
    UseDrawPath(path);
    SystemRandomSource source;
    const std::span<const unsigned char> buffered = source.UnusedBytes().first(16 * 1024);
    const std::vector<unsigned char> bytes(buffered.begin(), buffered.end());
    const GenerationSettings settings = LargestBatch();
    const DrawTable table(BuildLengthPool(settings), ExclusionTable(settings.ExcludedChars));
    std::vector<char> out(bytes.size());
    for (auto _ : state) {
        int rejections = 0;
        benchmark::DoNotOptimize(DrawFromBytes(table, bytes, out, rejections));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}

// The keystream with fast key erasure alone, as the source fills its buffer: each fill
// makes the next key and counter block and then the bytes of one buffer, re-keys and wipes,
// for each cipher and a range of buffer sizes (the source's is 64 KiB). The figure to hold
// against `openssl speed -evp` for the same cipher at the same size.
void BM_Keystream(benchmark::State& state, KeystreamCipher cipher)
{
    ErasingKeystream stream(cipher);
    stream.Seed([](std::span<unsigned char, KeystreamSeedSize> seed) { std::fill(seed.begin(), seed.end(), 1); });
    std::vector<unsigned char> buffer(std::size_t(state.range(0)));
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), 0);
        stream.Fill(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(buffer.size()));
}

void BM_UsualPatternLargestCount(benchmark::State& state, DrawPath path)
{
    GenerationSettings settings = UsualSettings();
    settings.Mode = GenerationMode::gmPattern;
    settings.Pattern = "XX-xx-00-HH-hh";
    settings.Count = 9999;
    RunBatch(state, path, settings, BatchOutcome::boCompleted);
}

// All options off: the first position tests its 100001 candidates and gives up.
void BM_GiveUp(benchmark::State& state, DrawPath path)
{
    GenerationSettings settings = LargestBatch();
    settings.UseDigits = settings.UseUpperCase = settings.UseLowerCase = false;
    settings.UseSymbols = settings.MoreDigits = false;
    RunBatch(state, path, settings, BatchOutcome::boGaveUp);
}

// Each batch once for each path: the one VOXTANE_DRAW names, or every path this processor
// has, side by side with the bytes alone.
void RegisterBenchmarks(const std::vector<DrawPath>& paths)
{
    using Batch = void (*)(benchmark::State&, DrawPath);
    const std::pair<const char*, Batch> batches[] = {
        {"BM_LargestBatch", BM_LargestBatch},
        {"BM_UsualPatternLargestCount", BM_UsualPatternLargestCount},
        {"BM_GiveUp", BM_GiveUp},
        {"BM_DrawOnly", BM_DrawOnly},
    };
    for (const auto& [name, batch] : batches) {
        for (DrawPath path : paths) {
            const std::string fullName = std::string(name) + "/" + std::string(DrawPathName(path));
            benchmark::RegisterBenchmark(fullName.c_str(), batch, path)->Unit(benchmark::kMillisecond);
        }
        if (batch == BM_LargestBatch)
            benchmark::RegisterBenchmark("BM_LargestBatchBytesAlone", BM_LargestBatchBytesAlone)
                ->Unit(benchmark::kMillisecond);
    }
    const std::pair<const char*, KeystreamCipher> ciphers[] = {
        {"BM_Keystream/ChaCha20", KeystreamCipher::ChaCha20},
        {"BM_Keystream/AES-256-CTR", KeystreamCipher::Aes256Ctr},
    };
    for (const auto& [name, cipher] : ciphers)
        benchmark::RegisterBenchmark(name, BM_Keystream, cipher)->RangeMultiplier(4)->Range(16 * 1024, 1024 * 1024);
}

} // namespace

int main(int argc, char** argv)
{
    const char* requested = std::getenv(DrawPathVariable);
    const DrawPathChoice draw = ChooseDrawPath(requested);
    if (!draw.warning.empty())
        std::fprintf(stderr, "generator_bench: %s", draw.warning.c_str());
    RegisterBenchmarks(requested != nullptr && *requested != '\0' ? std::vector{draw.path} : SupportedDrawPaths());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
