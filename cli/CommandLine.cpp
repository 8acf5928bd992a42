#include "CommandLine.h"

#include "ArgumentText.h"
#include "CharClass.h"
#include "CharPoolBuilders.h"
#include "EachClassRule.h"
#include "PlatformHelp.h"
#include "ShellQuote.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>

namespace voxtane {

namespace {

enum class OptionId {
    Length, Count, Pattern, Exclude,
    NoDigits, NoUpper, NoLower, NoSymbols, NoMoreDigits, NoLookalike,
    EachClass, CrLf, Strength, Help, Version,
};

struct OptionSpec {
    std::string_view Name;  // the long name, without "--"
    char Short;             // 0 when there is none; every short option takes a value
    bool TakesValue;
    OptionId Id;
    std::string_view Value = {};  // how a message names its value, for an option that takes one
    bool TextValue = false;       // its value is text, which may be empty
};

constexpr std::array<OptionSpec, 15> Options{{
    {"length", 'l', true, OptionId::Length, "the length"},
    {"count", 'n', true, OptionId::Count, "the count"},
    {"pattern", 'p', true, OptionId::Pattern, "the pattern", true},
    {"exclude", 'x', true, OptionId::Exclude, "the excluded characters", true},
    {"no-digits", 0, false, OptionId::NoDigits},
    {"no-upper", 0, false, OptionId::NoUpper},
    {"no-lower", 0, false, OptionId::NoLower},
    {"no-symbols", 0, false, OptionId::NoSymbols},
    {"no-more-digits", 0, false, OptionId::NoMoreDigits},
    {"no-lookalike", 0, false, OptionId::NoLookalike},
    {"each-class", 0, false, OptionId::EachClass},
    {"crlf", 0, false, OptionId::CrLf},
    {"strength", 0, false, OptionId::Strength},
    {"help", 0, false, OptionId::Help},
    {"version", 0, false, OptionId::Version},
}};

// An argument as the user typed it, with nothing in it that a terminal would act on.
std::string Quoted(std::string_view text)
{
    return ShellQuote(text);
}

// The option a long name stands for: itself, or the one option it begins.
std::variant<const OptionSpec*, UsageError> FindLongOption(std::string_view name)
{
    std::vector<const OptionSpec*> matches;
    for (const OptionSpec& option : Options) {
        if (option.Name == name)
            return &option;
        if (!name.empty() && option.Name.starts_with(name))
            matches.push_back(&option);
    }
    if (matches.size() == 1)
        return matches.front();
    if (matches.empty())
        return UsageError{"unrecognized option " + Quoted("--" + std::string(name))};
    std::string message = "option " + Quoted("--" + std::string(name)) + " is ambiguous; possibilities:";
    // Appended apart: GCC 12 at -O3 takes `" " + std::string` for an overlapping copy
    // (-Wrestrict).
    for (const OptionSpec* option : matches) {
        message += ' ';
        message += Quoted("--" + std::string(option->Name));
    }
    return UsageError{message};
}

const OptionSpec* FindShortOption(char letter)
{
    const auto found = std::find_if(Options.begin(), Options.end(),
                                    [letter](const OptionSpec& option) { return option.Short == letter; });
    return found == Options.end() ? nullptr : &*found;
}

// A whole number from 1 to maximum, in plain decimal digits.
std::optional<std::uint64_t> ParseCount(std::string_view text, std::uint64_t maximum)
{
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (number < 1 || number > maximum)
        return std::nullopt;
    return number;
}

// A surrogate without its partner, which Windows may pass in an argument: no character, so
// nothing the generator could take, and no bytes to show.
UsageError UnpairedSurrogateError(std::string_view what, char16_t code)
{
    char number[8];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
    return UsageError{std::string(what) + ": unpaired surrogate " + number + " is not a character"};
}

// An argument whose surrogate comes before any option it could be the value of.
UsageError UnpairedSurrogateError(std::size_t index, char16_t code)
{
    return UnpairedSurrogateError("argument " + std::to_string(index + 1), code);
}

// A text option followed by one of our own long options: where an empty value was written
// as '' or "", Windows PowerShell 5.1 drops it and the next option becomes the value. Only
// the form with = keeps an empty value in every shell.
UsageError EmptiedValueError(const OptionSpec& option, std::string_view value)
{
    const std::string form = "--" + std::string(option.Name) + "=";
    return UsageError{"option " + Quoted("--" + std::string(option.Name)) + " would take the option " +
                      Quoted(value) + " as its value: a shell probably dropped an empty argument; write " +
                      form + " for an empty value, and " + form + "TEXT for a text that begins with --"};
}

// Whether a separate argument names one of our long options, as itself or as a prefix
// that selects one, with or without a value after =.
bool NamesLongOption(std::string_view argument)
{
    if (!argument.starts_with("--"))
        return false;
    const std::string_view body = argument.substr(2);
    return std::holds_alternative<const OptionSpec*>(FindLongOption(body.substr(0, body.find('='))));
}

UsageError BadNumber(std::string_view what, std::string_view value, std::uint64_t maximum)
{
    return UsageError{"invalid " + std::string(what) + " " + Quoted(value) +
                      ": give a whole number from 1 to " + std::to_string(maximum)};
}

// Applies one option; returns an error when its value cannot be taken.
std::optional<UsageError> Apply(GenCommand& command, const OptionSpec& option, std::string_view value)
{
    GenerationSettings& settings = command.Settings;
    switch (option.Id) {
    case OptionId::Length:
        if (const auto length = ParseCount(value, MaxGenLength))
            settings.Length = static_cast<std::int32_t>(*length);
        else
            return BadNumber("length", value, MaxGenLength);
        break;
    case OptionId::Count:
        if (const auto count = ParseCount(value, MaxGenCount))
            command.Count = static_cast<std::uint32_t>(*count);
        else
            return BadNumber("count", value, MaxGenCount);
        break;
    case OptionId::Pattern: {
        // Each pattern makes one output line; a line break in it would make two.
        if (value.find_first_of("\r\n") != std::string_view::npos)
            return UsageError{"the pattern cannot hold a line break"};
        auto pattern = ArgumentToCp932(value, option.Value);
        if (auto* error = std::get_if<UsageError>(&pattern))
            return *error;
        settings.Mode = GenerationMode::gmPattern;
        settings.Pattern = std::get<std::string>(std::move(pattern));
        break;
    }
    case OptionId::Exclude: {
        auto excluded = ArgumentToCp932(value, option.Value);
        if (auto* error = std::get_if<UsageError>(&excluded))
            return *error;
        settings.ExcludedChars = std::get<std::string>(std::move(excluded));
        break;
    }
    case OptionId::NoDigits:
        // Every digit: the further copies are digits too.
        settings.UseDigits = settings.MoreDigits = false;
        break;
    case OptionId::NoUpper: settings.UseUpperCase = false; break;
    case OptionId::NoLower: settings.UseLowerCase = false; break;
    case OptionId::NoSymbols: settings.UseSymbols = false; break;
    case OptionId::NoMoreDigits: settings.MoreDigits = false; break;
    case OptionId::NoLookalike: command.NoLookalike = true; break;
    case OptionId::EachClass: command.EachClass = true; break;
    case OptionId::CrLf: command.CrLf = true; break;
    case OptionId::Strength: command.Action = GenAction::ShowStrength; break;
    case OptionId::Help: command.Action = GenAction::ShowHelp; break;
    case OptionId::Version: command.Action = GenAction::ShowVersion; break;
    }
    return std::nullopt;
}

// What holds only for the options taken together.
std::optional<UsageError> Complete(GenCommand& command)
{
    GenerationSettings& settings = command.Settings;
    // Whichever excluded text is in force, the default or the last -x, gains the look-alikes.
    if (command.NoLookalike)
        settings.ExcludedChars += LookalikeChars;
    if (command.EachClass) {
        if (settings.Mode == GenerationMode::gmPattern)
            return UsageError{"--each-class works in length mode only, not with --pattern"};
        const int classes = EachClassRule(settings).ClassesInUse();
        if (settings.Length < classes)
            return UsageError{"--each-class needs a length of at least " + std::to_string(classes) +
                              ", one character for each class in use; the length is " +
                              std::to_string(settings.Length)};
    }
    return std::nullopt;
}

} // namespace

GenerationSettings DefaultGenSettings()
{
    GenerationSettings settings;
    settings.Mode = GenerationMode::gmLength;
    settings.UseDigits = settings.UseUpperCase = settings.UseLowerCase = true;
    settings.UseSymbols = settings.MoreDigits = true;
    settings.ExcludedChars = std::string(SymbolTable);
    settings.Length = 8;
    return settings;
}

std::variant<GenCommand, UsageError> ParseCommandLine(const std::vector<GenArgument>& arguments)
{
    GenCommand command;
    command.Settings = DefaultGenSettings();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i].Text;
        const std::optional<char16_t> surrogate = arguments[i].UnpairedSurrogate;
        if (argument == "--" && !surrogate) {
            if (i + 1 < arguments.size()) {
                if (const auto stray = arguments[i + 1].UnpairedSurrogate)
                    return UnpairedSurrogateError(i + 1, *stray);
                return UsageError{"unexpected argument " + Quoted(arguments[i + 1].Text)};
            }
            break;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            if (surrogate)
                return UnpairedSurrogateError(i, *surrogate);
            return UsageError{"unexpected argument " + Quoted(argument)};
        }

        const OptionSpec* option = nullptr;
        std::optional<std::string_view> value;  // given within the argument itself
        std::optional<char16_t> valueSurrogate;
        if (argument.starts_with("--")) {
            const std::string_view body = argument.substr(2);
            const std::size_t equals = body.find('=');
            // The surrogate is in the option's name.
            if (equals == std::string_view::npos && surrogate)
                return UnpairedSurrogateError(i, *surrogate);
            auto found = FindLongOption(body.substr(0, equals));
            if (auto* error = std::get_if<UsageError>(&found))
                return *error;
            option = std::get<const OptionSpec*>(found);
            if (equals != std::string_view::npos) {
                if (!option->TakesValue)
                    return UsageError{"option " + Quoted("--" + std::string(option->Name)) +
                                      " doesn't allow an argument"};
                value = body.substr(equals + 1);
                valueSurrogate = surrogate;
            }
        } else {
            option = FindShortOption(argument[1]);
            if (!option)
                return UsageError{"invalid option -- " + Quoted(argument.substr(1, 1))};
            if (argument.size() > 2 || surrogate) {
                value = argument.substr(2);
                valueSurrogate = surrogate;
            }
        }

        if (option->TakesValue && !value) {
            if (i + 1 == arguments.size())
                return UsageError{"option " + Quoted("--" + std::string(option->Name)) +
                                  " requires an argument"};
            ++i;
            value = arguments[i].Text;
            valueSurrogate = arguments[i].UnpairedSurrogate;
            if (option->TextValue && !valueSurrogate && NamesLongOption(*value))
                return EmptiedValueError(*option, *value);
        }
        if (valueSurrogate)
            return UnpairedSurrogateError(option->Value, *valueSurrogate);
        if (auto error = Apply(command, *option, value.value_or("")))
            return *error;
        if (command.Action == GenAction::ShowHelp || command.Action == GenAction::ShowVersion)
            return command;
    }
    if (auto error = Complete(command))
        return *error;
    return command;
}

std::variant<GenCommand, UsageError> ParseCommandLine(const std::vector<std::string>& arguments)
{
    return ParseCommandLine(WholeArguments(arguments));
}

std::string_view GenHelpText()
{
    static const std::string text = [] {
        const PlatformHelp& platform = ThisPlatformHelp();
        return R"(Usage: voxtane-gen [OPTION]...
Print random strings, one per line: passwords, keys, codes and test data.
)" + std::string(platform.Source) +
               R"(
  -l, --length N        characters per string, 1 to 1000000 (default 8)
  -n, --count N         strings to print, 1 to 4294967295 (default 10)
  -p, --pattern TEXT    pattern mode: every string follows TEXT, where 0 becomes a
                        digit, X an upper-case letter, x a lower-case letter, H a
                        digit or upper-case letter and h a digit or lower-case
                        letter; every other character is copied
      --no-digits       leave out the digits 0-9, their further copies too
      --no-upper        leave out the upper-case letters A-Z
      --no-lower        leave out the lower-case letters a-z
      --no-symbols      leave out the 31 symbols -_@*+/.,<>[]{}`:;\"!#$%&'()=~^|
      --no-more-digits  leave out the three further copies of the digits that
                        make a digit four times as likely as a letter
  -x, --exclude TEXT    never draw these characters, in either mode (default: the
                        31 symbols); --exclude= excludes nothing
      --no-lookalike    also exclude the characters that look alike,
                        B 8 G 6 I 1 l | 0 O Q D S 5 Z 2, from -x's text or from
                        the default, in either mode
      --each-class      length mode: every string holds at least one character of
                        each class in use (digits, upper-case letters, lower-case
                        letters, symbols: those switched on that keep a character
                        after the exclusions), so the length must be at least
                        their number; a string that misses one is drawn again
                        whole, so no position is forced
      --crlf            end lines with CR LF instead of LF
      --strength        print the strength of one string under these settings,
                        in bits, and exit; with --each-class, the exact strength
                        of the strings that meet the rule
      --help            print this help and exit
      --version         print the version and exit

The options --no-digits to --no-more-digits and --length play no part in pattern
mode. )" + std::string(platform.Texts) +
               R"(
Examples:
  voxtane-gen -l 12 --exclude= --each-class -n 5
                        five strings of 12 characters, each with a digit, an
                        upper-case and a lower-case letter and a symbol
  voxtane-gen -l 16 --no-lookalike
                        ten strings without characters that look alike
)" + std::string(platform.Notes) +
               R"(
Exit status: 0 done; 1 the generator gave up because no acceptable character was
left for some position, or because 100001 strings in a row missed a class under
--each-class (the strings made before it are printed); 2 a usage error; 3 the
output could not be written.
)";
    }();
    return text;
}

} // namespace voxtane
