// voxtane-gen's command line, from the arguments to the last byte written.
//
// Input: a byte of choices (bit 0 Japanese, bit 1 the first text scripts the random
// source, bit 2 the last argument ends in an unpaired surrogate, as a Windows argument can),
// then the arguments, NUL-separated as the system hands them over. A script that starts
// with 0xFE makes the source fail: its next byte picks the part that fails and the one
// after it the system's code, and the byte after those, times 4, is how many bytes the
// source serves first.
//
// Invariants:
// - ShellQuote: the word is UTF-8 with no raw control character, and bash reads it back as
//   exactly the bytes quoted;
// - ArgumentToCp932: an accepted text is one that comes back unchanged from code page 932;
//   a refusal is UTF-8 with no control character;
// - ParseCommandLine: a usage error is one line of UTF-8 with no control character, whose
//   first quoted word is whole characters of an argument or a long option's name; a
//   command's numbers lie in their ranges;
// - RunGenProgram (string output, scripted source): a usage error gives status 2, nothing
//   on the output and a UTF-8 message; a run gives status 0 with Count lines, or status 1
//   after fewer and a UTF-8 message, or status 4 after fewer and a UTF-8 message when the
//   source fails, and every line is whole, UTF-8 ending in the chosen line end, and obeys
//   the settings (length, classes, excluded characters, look-alikes, pattern literals,
//   each class).
#include "ArgumentText.h"
#include "Catalogue.h"
#include "CommandLine.h"
#include "Cp932.h"
#include "FuzzSupport.h"
#include "GenProgram.h"
#include "LineCheck.h"
#include "RandomSourceFailure.h"
#include "ShellQuote.h"
#include "StringOutput.h"

#include <array>

using namespace voxtane;

namespace {

constexpr std::array<std::string_view, 15> LongOptions = {
    "length", "count", "pattern", "exclude", "no-digits", "no-upper", "no-lower", "no-symbols",
    "no-more-digits", "no-lookalike", "each-class", "crlf", "strength", "help", "version"};

bool IsTyped(const std::vector<GenArgument>& arguments, std::string_view word)
{
    for (const std::string_view option : LongOptions) {
        if (word == "--" + std::string(option))
            return true;
    }
    for (const GenArgument& argument : arguments) {
        // An empty value is typed as an empty argument or as "--name=".
        if (word.empty() ? argument.Text.empty() || argument.Text.ends_with('=')
                         : HoldsAsWholeCharacters(argument.Text, word))
            return true;
    }
    return false;
}

void CheckUsageError(const std::vector<GenArgument>& arguments, std::string_view message)
{
    FuzzNote() = message;
    FUZZ_REQUIRE(!message.empty());
    FUZZ_REQUIRE(IsUtf8(message));
    FUZZ_REQUIRE(!HasRawControl(message));
    // The first word in quotes names what the user typed: an argument, a part of one, or
    // the option an abbreviation stands for.
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (i > 0 && message[i - 1] != ' ')
            continue;
        std::size_t length = 0;
        if (const auto word = ReadQuotedWord(message.substr(i), length)) {
            FUZZ_REQUIRE(IsTyped(arguments, *word));
            break;
        }
    }
}

void CheckQuoting(std::string_view text)
{
    const std::string quoted = ShellQuote(text);
    FUZZ_REQUIRE(IsUtf8(quoted));
    FUZZ_REQUIRE(!HasRawControl(quoted));
    std::size_t length = 0;
    const auto back = ReadQuotedWord(quoted, length);
    FUZZ_REQUIRE(back && length == quoted.size() && *back == text);
}

void CheckConversion(std::string_view text, const Catalogue& messages)
{
    const auto converted = ArgumentToCp932(text, "the pattern", messages);
    if (const auto* cp932 = std::get_if<std::string>(&converted)) {
        FUZZ_REQUIRE(Cp932ToUtf8(*cp932) == text);
    } else {
        const std::string& message = std::get<UsageError>(converted).Message;
        FUZZ_REQUIRE(IsUtf8(message) && !HasRawControl(message));
    }
}

// The scripted source, failing as the system's does once it has served `budget` bytes
// when the script asks for that.
class ScriptedSource final : public RandomSource {
public:
    explicit ScriptedSource(std::string_view script) : bytes_(ScriptBytes(script))
    {
        if (script.starts_with('\xFE')) {
            const auto at = [&](std::size_t i) { return i < script.size() ? static_cast<unsigned char>(script[i]) : 0u; };
            failure_ = RandomSourceFailure(static_cast<RandomSourceStep>(at(1) % 3), at(2));
            budget_ = std::size_t(at(3)) * 4;
        }
    }
    std::span<const unsigned char> UnusedBytes() override
    {
        if (failure_ && served_ >= budget_)
            throw *failure_;
        const auto bytes = bytes_.UnusedBytes();
        return failure_ ? bytes.first(std::min(bytes.size(), budget_ - served_)) : bytes;
    }
    void Use(std::size_t count) override
    {
        served_ += count;
        bytes_.Use(count);
    }
    void Randomize() override {}

    bool Fails() const { return failure_.has_value(); }

private:
    static std::string_view ScriptBytes(std::string_view script)
    {
        return script.starts_with('\xFE') ? script.substr(std::min<std::size_t>(script.size(), 4)) : script;
    }

    LoopingRandomSource bytes_;
    std::optional<RandomSourceFailure> failure_;
    std::size_t budget_ = 0;
    std::size_t served_ = 0;
};

// Keeps a run within a few milliseconds: at most this many characters in all.
constexpr std::uint64_t MaxRunCharacters = 1 << 14;

void CheckRun(const std::vector<GenArgument>& arguments, const std::variant<GenCommand, UsageError>& parsed,
              const Catalogue& messages, std::string_view script)
{
    const auto* command = std::get_if<GenCommand>(&parsed);
    if (command && command->Action == GenAction::Generate) {
        const std::uint64_t perLine =
            command->Settings.Mode == GenerationMode::gmLength ? command->Settings.Length : command->Settings.Pattern.size();
        if (std::uint64_t(command->Count) * (perLine + 2) > MaxRunCharacters)
            return;
    }
    ScriptedSource random(script);
    StringOutput out;
    StringOutput err;
    const int status = RunGenProgram(arguments, messages, random, out, err);
    FUZZ_REQUIRE(IsUtf8(out.text));
    FUZZ_REQUIRE(IsUtf8(err.text));
    FUZZ_REQUIRE(!HasRawControl(err.text, "\n"));
    if (!command) {
        FUZZ_REQUIRE(status == GenExitUsage);
        FUZZ_REQUIRE(out.text.empty() && !err.text.empty());
        return;
    }
    if (command->Action != GenAction::Generate) {
        FUZZ_REQUIRE(status == GenExitDone && err.text.empty() && !out.text.empty());
        return;
    }
    FUZZ_REQUIRE(status == GenExitDone || status == GenExitGaveUp || (status == GenExitRandomFailed && random.Fails()));
    FUZZ_REQUIRE((status == GenExitDone) == err.text.empty());
    // Whatever ended the run, the output is whole lines.
    FUZZ_REQUIRE(out.text.empty() || out.text.ends_with(command->CrLf ? "\r\n" : "\n"));
    const std::string_view lineEnd = command->CrLf ? "\r\n" : "\n";
    std::uint64_t lines = 0;
    std::string_view rest = out.text;
    while (!rest.empty()) {
        const std::size_t end = rest.find(lineEnd);
        FUZZ_REQUIRE(end != std::string_view::npos);
        const auto cp932 = Utf8ToCp932(rest.substr(0, end));
        FUZZ_REQUIRE(cp932.has_value());
        FUZZ_REQUIRE(fuzzcheck::LineObeys(*cp932, command->Settings));
        rest.remove_prefix(end + lineEnd.size());
        ++lines;
    }
    FUZZ_REQUIRE(status == GenExitDone ? lines == command->Count : lines < command->Count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choices = input.Byte();
    const Catalogue& messages = CatalogueFor((choices & 1) ? Language::Japanese : Language::English);
    const std::string script = (choices & 2) ? input.Text('\0') : std::string();
    std::vector<GenArgument> arguments;
    while (!input.Empty() && arguments.size() < 24)
        arguments.push_back({input.Text('\0'), std::nullopt});
    if ((choices & 4) && !arguments.empty())
        arguments.back().UnpairedSurrogate = static_cast<char16_t>(0xD800 + (choices >> 3) * 64);

    for (const GenArgument& argument : arguments) {
        CheckQuoting(argument.Text);
        CheckConversion(argument.Text, messages);
    }
    const auto parsed = ParseCommandLine(arguments, messages);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        CheckUsageError(arguments, error->Message);
    } else {
        const GenCommand& command = std::get<GenCommand>(parsed);
        FUZZ_REQUIRE(command.Count >= 1);
        FUZZ_REQUIRE(command.Settings.Length >= 1 && command.Settings.Length <= MaxGenLength);
        FUZZ_REQUIRE(command.Settings.Pattern.find_first_of("\r\n") == std::string::npos);
        FUZZ_REQUIRE(!command.Settings.EachClass || command.Settings.Mode == GenerationMode::gmLength);
    }
    CheckRun(arguments, parsed, messages, script);
    return 0;
}
