#include "CharPoolBuilders.h"
#include "GenProgram.h"
#include "StringGenerator.h"

#include "ProgramRun.h"
#include "Split.h"
#include "StringOutput.h"
#include "TestRandomSources.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace voxtane;

namespace {

// Fails the test if the run draws at all: texts that are no batch must not touch the source.
class NoDrawsSource final : public RandomSource {
public:
    std::span<const unsigned char> UnusedBytes() override { throw std::logic_error("drew a character"); }
    void Use(std::size_t) override {}
    void Randomize() override {}
};

// The status a stopped run is asked to end with (SIGTERM's, in a POSIX shell).
constexpr int StopStatus = 143;

// Serves the bytes 0, 1, 2, ... as CountingRandomSource does and asks for a stop once
// `stopAt` bytes are used, as a signal or console handler would.
class StopAfterBytesSource final : public PositionedByteSource {
public:
    explicit StopAfterBytesSource(std::uint64_t stopAt) : stopAt_(stopAt) {}

    void Use(std::size_t count) override
    {
        PositionedByteSource::Use(count);
        if (UsedBytes() >= stopAt_)
            stop = StopStatus;
    }
    void Randomize() override {}

    StopFlag stop{0};

private:
    unsigned char ByteAt(std::uint64_t position) const override
    {
        return static_cast<unsigned char>(position);
    }

    std::uint64_t stopAt_;
};

ProgramRun RunInProcess(const std::vector<std::string>& arguments, RandomSource& random,
                        const StopFlag* stop = nullptr, Language language = Language::English)
{
    StringOutput out, err;
    ProgramRun run;
    run.status = RunGenProgram(arguments, CatalogueFor(language), random, out, err, stop);
    run.out = out.text;
    run.err = err.text;
    return run;
}

// The first line that does not end in `rest` (what its line end leaves before the line
// break) or whose text before it the pattern does not match whole.
std::optional<std::string> FirstLineAmiss(const std::vector<std::string>& lines, std::string_view rest,
                                          const std::regex& pattern)
{
    for (const std::string& line : lines) {
        if (!line.ends_with(rest) || !std::regex_match(line.substr(0, line.size() - rest.size()), pattern))
            return line;
    }
    return std::nullopt;
}

// Any of the characters, each escaped, for a bracket expression.
std::string AnyOf(std::string_view characters)
{
    std::string expression = "[";
    for (const char c : characters) {
        expression += '\\';
        expression += c;
    }
    return expression + "]";
}

const std::string GiveUpMessage =
    "voxtane-gen: gave up: some position has no acceptable character left; the strings made before it are printed\n";

} // namespace

TEST_CASE("the lines follow the settings")
{
    struct Row {
        std::string_view name;
        std::vector<std::string> arguments;
        std::string line;  // every line matches it whole
        std::size_t count;
        std::string lineEnd;
    };
    const std::string symbol = AnyOf(SymbolTable);
    const Row rows[] = {
        {"defaults: ten lines of eight letters and digits", {}, "[0-9A-Za-z]{8}", 10, "\n"},
        {"the window's largest batch", {"-l", "99", "-n", "9999"}, "[0-9A-Za-z]{99}", 9999, "\n"},
        {"letters only", {"--no-digits", "--no-more-digits", "-n", "200"}, "[A-Za-z]{8}", 200, "\n"},
        {"--no-digits leaves out the further digit copies too", {"--no-digits", "-l", "20", "-n", "10000"},
         "[A-Za-z]{20}", 10000, "\n"},
        {"symbols once nothing is excluded",
         {"--no-digits", "--no-more-digits", "--no-upper", "--no-lower", "-x", "", "-n", "300"}, symbol + "{8}", 300,
         "\n"},
        {"exclusions are never drawn", {"-x", "aeiouAEIOU0123456789", "--no-symbols", "-n", "500"},
         "(?:(?![aeiouAEIOU0-9])[0-9A-Za-z]){8}", 500, "\n"},
        {"CR LF line ends", {"--crlf", "-n", "4"}, "[0-9A-Za-z]{8}", 4, "\r\n"},
        {"pattern with two-byte literals, one ending in the code of h", {"-p", "ドX漢字0-h"},
         "ド[A-Z]漢字[0-9]-[0-9a-z]", 10, "\n"},
        {"excluded literals are still copied", {"-p", "XX-xx-00-HH-hh"},
         "[A-Z]{2}-[a-z]{2}-[0-9]{2}-[0-9A-Z]{2}-[0-9a-z]{2}", 10, "\n"},
        {"half-width katakana and the yen sign come back as they went in", {"-p", "ｱ\\0"}, "ｱ\\\\[0-9]", 10, "\n"},
        {"no look-alikes", {"--no-lookalike", "-n", "300"}, "(?:(?![B8G6I1l0OQDS5Z2])[0-9A-Za-z]){8}", 300, "\n"},
        {"no look-alikes, symbols drawn but the vertical line",
         {"--no-lookalike", "-x", "", "--no-digits", "--no-more-digits", "--no-upper", "--no-lower", "-n", "300"},
         "(?:(?!\\|)" + symbol + "){8}", 300, "\n"},
        {"an empty pattern gives empty lines", {"-p", "", "-n", "3"}, "", 3, "\n"},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        CountingRandomSource random;
        const ProgramRun run = RunInProcess(row.arguments, random);
        CHECK(run.status == GenExitDone);
        CHECK(run.err == "");
        CHECK((run.out.ends_with(row.lineEnd) || row.count == 0));
        std::vector<std::string> lines = Split(run.out, '\n');
        CHECK(lines.back() == "");  // after the last line end
        lines.pop_back();
        CHECK(lines.size() == row.count);
        const std::optional<std::string> amiss =
            FirstLineAmiss(lines, std::string_view(row.lineEnd).substr(0, row.lineEnd.size() - 1), std::regex(row.line));
        CHECK_MESSAGE(!amiss, amiss.value_or(""));
    }
}

// A give-up leaves the lines already made on the output, then warns.
TEST_CASE("a give-up keeps the earlier lines")
{
    struct Row {
        std::string_view name;
        std::vector<std::string> arguments;
        int goodDraws;
        std::string out;
    };
    // Slot 0 holds "0"; slot 122 is blank once the further digit copies are off.
    const Row rows[] = {
        {"on the fourth line", {"-l", "1", "-n", "5", "--no-more-digits"}, 3, "0\n0\n0\n"},
        {"with nothing acceptable, on the first", {"--no-digits", "--no-upper", "--no-lower", "--no-more-digits"}, 0,
         ""},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        GiveUpAfterSource random(row.goodDraws, 0, 122);
        const ProgramRun run = RunInProcess(row.arguments, random);
        CHECK(run.status == GenExitGaveUp);
        CHECK(run.out == row.out);
        CHECK(run.err == GiveUpMessage);
    }
}

// Slot 36 holds "a" and slot 0 "0": one line "a0", then "00" for ever, which misses the
// lower-case letters until the line has had all its draws.
TEST_CASE("--each-class gives up on a rule it cannot meet")
{
    GiveUpAfterSource random(1, 36, 0);
    const ProgramRun run =
        RunInProcess({"-l", "2", "-n", "5", "--each-class", "--no-upper", "--no-symbols", "-x", ""}, random);
    CHECK(run.status == GenExitGaveUp);
    CHECK(run.out == "a0\n");
    CHECK(run.err == "voxtane-gen: --each-class could not be met: 100001 strings in a row each missed a class\n");
}

TEST_CASE("a usage error is a message and status 2, with nothing drawn")
{
    struct Row {
        std::string_view name;
        std::vector<std::string> arguments;
        std::string message;
    };
    const Row rows[] = {
        {"a number out of range", {"-l", "0", "-n", "5"}, "invalid length '0': give a whole number from 1 to 1000000"},
        {"a yen sign, which would come out as a backslash", {"-p", "¥-‾-¢", "-n", "1"},
         "the pattern: '¥' (U+00A5) is not a code page 932 character; "
         "Windows' Japanese fonts show 0x5C, the backslash '\\', as ¥"},
        {"a terminal escape sequence is not sent to the terminal", {"\x1B]0;pwned\a"},
         "unexpected argument $'\\033'']0;pwned'$'\\a'"},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        NoDrawsSource random;
        const ProgramRun run = RunInProcess(row.arguments, random);
        CHECK(run.status == GenExitUsage);
        CHECK(run.out == "");
        CHECK(run.err == "voxtane-gen: " + row.message + "\nTry 'voxtane-gen --help' for more information.\n");
    }
}

// An unquoted empty variable ($E in bash, PowerShell and cmd alike), or '' in Windows
// PowerShell 5.1, vanishes, and the argument after it becomes the value of -x or -p. Every
// argument a shell can move up that way is refused, with the form that keeps an empty value.
TEST_CASE("an emptied value is refused in every form a shell leaves")
{
    struct Form {
        std::string_view name;
        std::vector<std::string> arguments;
    };
    std::vector<Form> forms = {
        {"-x $E -l16", {"-x", "-l16"}},
        {"-p $E -n3", {"-p", "-n3"}},
        {"-x $E -l 16", {"-x", "-l", "16"}},
        {"-x $E -n 3", {"-x", "-n", "3"}},
        {"-p $E -x abc", {"-p", "-x", "abc"}},
        {"-x $E -p XX", {"-x", "-p", "XX"}},
        {"-x $E --", {"-x", "--"}},
        {"-x $E --no", {"-x", "--no"}},
        {"--exclude $E --len=5", {"--exclude", "--len=5"}},
        {"--pat $E --each-class", {"--pat", "--each-class"}},
        {"-x $E -l0, a length it would refuse", {"-x", "-l0"}},
    };
    // Every long option and every prefix of one, the ambiguous ones (--e, --no-) too.
    for (const std::string_view name : {"length", "count", "pattern", "exclude", "no-digits", "no-upper", "no-lower",
                                        "no-symbols", "no-more-digits", "no-lookalike", "each-class", "crlf",
                                        "strength", "help", "version"}) {
        for (std::size_t size = 1; size <= name.size(); ++size) {
            const std::string prefix = "--" + std::string(name.substr(0, size));
            forms.push_back({"a prefix", {"-x", prefix}});
            forms.push_back({"a prefix", {"-p", prefix}});
        }
    }
    for (const Form& form : forms) {
        const std::string& value = form.arguments[1];
        INFO(form.name << ": " << form.arguments[0] << " " << value);
        NoDrawsSource random;
        const ProgramRun run = RunInProcess(form.arguments, random);
        CHECK(run.status == GenExitUsage);
        CHECK(run.out == "");
        const bool pattern = form.arguments[0].starts_with("-p") || form.arguments[0] == "--pat";
        const std::string option = pattern ? "--pattern" : "--exclude";
        CHECK(run.err.starts_with("voxtane-gen: option '" + option + "' would take the next argument '" + value +
                                  "' as its value"));
        CHECK(run.err.find("write " + option + "= for an empty value") != std::string::npos);
    }

    // Values that only look like options, and a value kept in its option's own argument.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"-x", "-_", "-n", "2"}, {"-x", "-!", "-n", "2"}, {"-x", "-lI1O0", "-n", "2"}, {"--exclude=-l16", "-n2"},
             {"-x", "--=foo", "-n2"}}) {
        INFO(arguments[0] << " " << arguments[1]);
        CountingRandomSource random;
        const ProgramRun run = RunInProcess(arguments, random);
        CHECK(run.status == GenExitDone);
        CHECK(std::count(run.out.begin(), run.out.end(), '\n') == 2);
        CHECK(run.err == "");
    }
}

TEST_CASE("the strength and the version are texts, with nothing drawn")
{
    struct Row {
        std::string_view name;
        std::vector<std::string> arguments;
        std::string out;
    };
    const Row rows[] = {
        {"default strength", {"--strength"},
         "Shannon entropy: 45.232 bits per string, 5.654 bits per character\n"
         "Min-entropy: 36.188 bits per string, 4.524 bits per character\n"},
        {"default pattern", {"--strength", "-p", "XX-xx-00-HH-hh"},
         "Shannon entropy: 46.125 bits per string, from 10 placeholders\n"
         "Min-entropy: 46.125 bits per string, from 10 placeholders\n"},
        {"digits alone, 3 of them", {"--strength", "-l3", "--no-upper", "--no-lower"},
         "Shannon entropy: 9.966 bits per string, 3.322 bits per character\n"
         "Min-entropy: 9.966 bits per string, 3.322 bits per character\n"},
        {"nothing acceptable", {"--strength", "--no-digits", "--no-upper", "--no-lower", "--no-more-digits"},
         "Shannon entropy: 0 bits per string\nMin-entropy: 0 bits per string\n"
         "Nothing acceptable: some position has no character left to draw, so no string can be made.\n"},
        {"pattern without placeholders", {"--strength", "-p", "ab-"},
         "Shannon entropy: 0.000 bits per string, from 0 placeholders\n"
         "Min-entropy: 0.000 bits per string, from 0 placeholders\n"},
        {"each class: one digit and one upper-case letter, 520 strings alike",
         {"--strength", "--each-class", "-l2", "-x", "", "--no-lower", "--no-symbols", "--no-more-digits"},
         "Shannon entropy: 9.022 bits per string, 4.511 bits per character\n"
         "Min-entropy: 9.022 bits per string, 4.511 bits per character\n"},
        {"version", {"--version"}, "voxtane-gen " VOXTANE_VERSION "\n"},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        NoDrawsSource random;
        const ProgramRun run = RunInProcess(row.arguments, random);
        CHECK(run.status == GenExitDone);
        CHECK(run.out == row.out);
        CHECK(run.err == "");
    }
}

TEST_CASE("the help names every option, in either language")
{
    for (const Language language : {Language::English, Language::Japanese}) {
        INFO("Japanese: " << (language == Language::Japanese));
        NoDrawsSource random;
        const ProgramRun run = RunInProcess({"--help"}, random, nullptr, language);
        CHECK(run.status == GenExitDone);
        for (const char* option : {"  -l, --length N ", "  -n, --count N ", "  -p, --pattern TEXT ", "  --no-digits ",
                                   "  --no-upper ", "  --no-lower ", "  --no-symbols ", "  --no-more-digits ",
                                   "  -x, --exclude TEXT ", "  --no-lookalike ", "  --each-class ", "  --crlf ",
                                   "  --strength ", "  --help ", "  --version ", "B 8 G 6 I 1 l | 0 O Q D S 5 Z 2"}) {
            INFO(option);
            CHECK(run.out.find(option) != std::string::npos);
        }
        const bool ascii = std::all_of(run.out.begin(), run.out.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        CHECK(ascii == (language == Language::English));
    }
}

// The messages of a Japanese run, with the statuses of an English one. Quoted input stays
// as typed.
TEST_CASE("a Japanese run answers in Japanese")
{
    struct Row {
        std::string_view name;
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    };
    const std::string hint = "\n詳しくは 'voxtane-gen --help' を実行してください。\n";
    const Row rows[] = {
        {"a number out of range", {"-l", "0"}, GenExitUsage, "",
         "voxtane-gen: 桁数 '0' は使えません。1～1000000 の整数を指定してください。" + hint},
        {"an ambiguous option, the possibilities after the sentence", {"--no-"}, GenExitUsage, "",
         "voxtane-gen: オプション '--no-' は曖昧です。候補: '--no-digits' '--no-upper' '--no-lower' "
         "'--no-symbols' '--no-more-digits' '--no-lookalike'" + hint},
        {"a look-alike, named", {"-x", "a−"}, GenExitUsage, "",
         "voxtane-gen: 除外文字: '−'（U+2212）は CP932 にない文字です。CP932 で同じバイトに当たる文字 '－'（U+FF0D）なら使えます。" + hint},
        {"each class, the numbers in their places", {"--each-class", "-l", "2"}, GenExitUsage, "",
         "voxtane-gen: --each-class では使う文字種ごとに 1 文字が必要なので、桁数は 3 以上にしてください"
         "（指定された桁数は 2）" + hint},
        {"the strength", {"--strength", "-p", "XX-00"}, GenExitDone,
         "シャノンエントロピー: 1 文字列あたり 16.045 ビット（置き換わる文字 4 個分）\n"
         "最小エントロピー: 1 文字列あたり 16.045 ビット（置き換わる文字 4 個分）\n", ""},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        NoDrawsSource random;
        const ProgramRun run = RunInProcess(row.arguments, random, nullptr, Language::Japanese);
        CHECK(run.status == row.status);
        CHECK(run.out == row.out);
        CHECK(run.err == row.err);
    }

    // The give-up of --each-class, as in the English case above.
    GiveUpAfterSource giveUp(1, 36, 0);
    const ProgramRun gaveUp = RunInProcess({"-l", "2", "-n", "5", "--each-class", "--no-upper", "--no-symbols", "-x", ""},
                                           giveUp, nullptr, Language::Japanese);
    CHECK(gaveUp.status == GenExitGaveUp);
    CHECK(gaveUp.err ==
          "voxtane-gen: --each-class の条件を満たせないため、生成を断念しました。"
          "100001 個続けて、どれかの文字種が欠けた文字列になりました。\n");

    // Our sentence around the system's reason, which the channel gives.
    CountingRandomSource random;
    StringOutput out(StringOutput::Failure::Full, 1000), err;
    CHECK(RunGenProgram(std::vector<std::string>{"-n", "100000"}, CatalogueFor(Language::Japanese), random, out, err) ==
          GenExitOutputFailed);
    CHECK(err.text == "voxtane-gen: 書き込みエラー: No space left on device\n");
}

// A stop asked for while lines are drawn: the output holds whole lines only, fewer than
// asked for, and a stop that comes well into the run leaves the lines delivered before it
// written.
TEST_CASE("a stop ends the output after the last whole line")
{
    struct Row {
        std::string_view name;
        std::vector<std::string> arguments;
        std::uint64_t stopAt;  // the random bytes used when the stop is asked for
        std::size_t length;
        std::size_t count;
        std::size_t leastLines;
    };
    // With every class on and nothing excluded, every candidate is a character.
    const Row rows[] = {
        {"within the first lines", {"-l", "12", "-x", "", "-n", "9999"}, 5000, 12, 9999, 0},
        {"well past the first block", {"-l", "100", "-x", "", "-n", "9999"}, 300000, 100, 9999, 1},
        {"lines longer than a block", {"-l", "100000", "-x", "", "-n", "5"}, 250000, 100000, 5, 1},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        StopAfterBytesSource random(row.stopAt);
        const ProgramRun run = RunInProcess(row.arguments, random, &random.stop);
        CHECK(run.status == StopStatus);
        CHECK(run.err == "");
        const auto lines = static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n'));
        CHECK(run.out.size() == lines * (row.length + 1));
        CHECK((run.out.empty() || run.out.ends_with('\n')));
        CHECK(lines >= row.leastLines);
        CHECK(lines < row.count);
    }
}

// A long run goes out in blocks of at most 64 KiB, each ending on a whole line.
TEST_CASE("the output is written in blocks of whole lines")
{
    CountingRandomSource random;
    StringOutput out, err;
    REQUIRE(RunGenProgram({"-l", "99", "-n", "20000"}, CatalogueFor(Language::English), random, out, err) == GenExitDone);
    REQUIRE(out.text.size() == 20000 * 100);
    CHECK(out.writeEnds.size() < 40);
    std::size_t start = 0;
    for (const std::size_t end : out.writeEnds) {
        CHECK(end - start <= 64 * 1024);
        CHECK(out.text[end - 1] == '\n');
        start = end;
    }
}

TEST_CASE("an output that fails ends the run with the system's words, one that closes ends it quietly")
{
    struct Row {
        std::string_view name;
        StringOutput::Failure outFailure;
        StringOutput::Failure errFailure;
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    const Row rows[] = {
        {"a full disk", StringOutput::Failure::Full, StringOutput::Failure::None, {"-n", "100000"},
         GenExitOutputFailed, "voxtane-gen: write error: No space left on device\n"},
        {"a reader gone", StringOutput::Failure::Closed, StringOutput::Failure::None, {"-n", "100000"}, GenExitDone,
         ""},
        {"the help to a reader gone", StringOutput::Failure::Closed, StringOutput::Failure::None, {"--help"},
         GenExitDone, ""},
        {"a message that cannot be written keeps its status", StringOutput::Failure::None,
         StringOutput::Failure::Full, {"-l", "0"}, GenExitUsage, ""},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        CountingRandomSource random;
        StringOutput out(row.outFailure, 1000), err(row.errFailure);
        CHECK(RunGenProgram(row.arguments, CatalogueFor(Language::English), random, out, err) == row.status);
        CHECK(err.text == row.err);
    }
}

namespace {

// Serves the counting bytes until `goodBytes` are used, then fails as the system's source
// fails to re-seed: getrandom's ENOSYS on Linux, STATUS_UNSUCCESSFUL on Windows.
class FailingAfterSource final : public PositionedByteSource {
public:
    explicit FailingAfterSource(std::uint64_t goodBytes) : goodBytes_(goodBytes) {}

    std::span<const unsigned char> UnusedBytes() override
    {
        if (UsedBytes() >= goodBytes_)
            throw RandomSourceFailure(RandomSourceStep::Seed, SystemCode);
        return PositionedByteSource::UnusedBytes().first(std::min<std::uint64_t>(256, goodBytes_ - UsedBytes()));
    }
    void Randomize() override {}

#ifdef _WIN32
    static constexpr std::uint64_t SystemCode = 0xC0000001;
#else
    static constexpr std::uint64_t SystemCode = 38;  // ENOSYS
#endif

private:
    unsigned char ByteAt(std::uint64_t position) const override { return static_cast<unsigned char>(position); }

    std::uint64_t goodBytes_;
};

} // namespace

// A source that fails part-way (a re-seed the system refuses) ends the run with status 4 and
// the system's reason; the lines made before it are out, whole.
TEST_CASE("a failure of the random source is status 4, after the whole lines made before it")
{
    struct Row {
        const char* name;
        Language language;
        std::string sentence;
    };
    const Row rows[] = {
        {"English", Language::English, "voxtane-gen: the random source gave no random bytes: "},
        {"Japanese", Language::Japanese, "voxtane-gen: 乱数を生成できませんでした: "},
    };
    for (const Row& row : rows) {
        for (const std::uint64_t goodBytes : {0u, 100000u}) {
            CAPTURE(row.name);
            CAPTURE(goodBytes);
            FailingAfterSource random(goodBytes);
            const ProgramRun run = RunInProcess({"-l", "99", "-n", "9999"}, random, nullptr, row.language);
            CHECK(run.status == GenExitRandomFailed);
            REQUIRE(run.err.starts_with(row.sentence));
            const std::string reason = run.err.substr(row.sentence.size());
#ifdef _WIN32
            CHECK(reason.starts_with("BCryptGenRandom: "));
            CHECK(reason.find("0xC0000001") != std::string::npos);
#else
            CHECK(reason == "getrandom: Function not implemented\n");
#endif
            // Whole lines only: the text ends on a line end, and every line is full.
            std::vector<std::string> lines = Split(run.out, '\n');
            CHECK(lines.back() == "");
            lines.pop_back();
            CHECK((goodBytes == 0) == lines.empty());
            CHECK(lines.size() < 9999);
            CHECK(FirstLineAmiss(lines, "", std::regex("[0-9A-Za-z]{99}")) == std::nullopt);
        }
    }
}
