#include "CommandLine.h"

#include "ArgumentText.h"
#include "Catalogue.h"
#include "CharClass.h"
#include "CharPoolBuilders.h"
#include "EachClassRule.h"
#include "PlatformHelp.h"
#include "ShellQuote.h"
#include "Utf8Char.h"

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
    std::optional<MessageId> Value = {};  // how a message names its value, for an option that takes one
    bool TextValue = false;               // its value is text, which may be empty
};

constexpr std::array<OptionSpec, 15> Options{{
    {"length", 'l', true, OptionId::Length, MessageId::ValueLength},
    {"count", 'n', true, OptionId::Count, MessageId::ValueCount},
    {"pattern", 'p', true, OptionId::Pattern, MessageId::ValuePattern, true},
    {"exclude", 'x', true, OptionId::Exclude, MessageId::ValueExcluded, true},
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

// The whole UTF-8 character that starts the text, or its first byte when no character
// starts it: a message never quotes half a character.
std::string_view FirstCharacter(std::string_view text)
{
    std::size_t length = 0;
    return DecodeUtf8Char(text, length) ? text.substr(0, length) : text.substr(0, 1);
}

// An option by its long name, quoted as a message shows it.
std::string QuotedOption(std::string_view name)
{
    return Quoted("--" + std::string(name));
}

// The option a long name stands for: itself, or the one option it begins.
std::variant<const OptionSpec*, UsageError> FindLongOption(std::string_view name, const Catalogue& messages)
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
        return UsageError{messages.Format(MessageId::UnrecognizedOption, {QuotedOption(name)})};
    std::string possibilities;
    // Appended apart: GCC 12 at -O3 takes `" " + std::string` for an overlapping copy
    // (-Wrestrict).
    for (const OptionSpec* option : matches) {
        possibilities += ' ';
        possibilities += QuotedOption(option->Name);
    }
    return UsageError{messages.Format(MessageId::AmbiguousOption, {QuotedOption(name), possibilities})};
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
UsageError UnpairedSurrogateError(std::string_view what, char16_t code, const Catalogue& messages)
{
    char number[8];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
    return UsageError{messages.Format(MessageId::UnpairedSurrogate, {what, number})};
}

// An argument whose surrogate comes before any option it could be the value of.
UsageError UnpairedSurrogateError(std::size_t index, char16_t code, const Catalogue& messages)
{
    return UnpairedSurrogateError(messages.Format(MessageId::ArgumentAt, {std::to_string(index + 1)}), code,
                                  messages);
}

// A text option followed by one of our own long options: where an empty value was written
// as '' or "", Windows PowerShell 5.1 drops it and the next option becomes the value. Only
// the form with = keeps an empty value in every shell.
UsageError EmptiedValueError(const OptionSpec& option, std::string_view value, const Catalogue& messages)
{
    const std::string form = "--" + std::string(option.Name) + "=";
    return UsageError{messages.Format(MessageId::EmptiedValue, {QuotedOption(option.Name), Quoted(value), form})};
}

// Whether a separate argument names one of our long options, as itself or as a prefix
// that selects one, with or without a value after =.
bool NamesLongOption(std::string_view argument, const Catalogue& messages)
{
    if (!argument.starts_with("--"))
        return false;
    const std::string_view body = argument.substr(2);
    return std::holds_alternative<const OptionSpec*>(FindLongOption(body.substr(0, body.find('=')), messages));
}

UsageError BadNumber(MessageId message, std::string_view value, std::uint64_t maximum, const Catalogue& messages)
{
    return UsageError{messages.Format(message, {Quoted(value), std::to_string(maximum)})};
}

// Applies one option; returns an error when its value cannot be taken.
std::optional<UsageError> Apply(GenCommand& command, const OptionSpec& option, std::string_view value,
                                const Catalogue& messages)
{
    GenerationSettings& settings = command.Settings;
    switch (option.Id) {
    case OptionId::Length:
        if (const auto length = ParseCount(value, MaxGenLength))
            settings.Length = static_cast<std::int32_t>(*length);
        else
            return BadNumber(MessageId::InvalidLength, value, MaxGenLength, messages);
        break;
    case OptionId::Count:
        if (const auto count = ParseCount(value, MaxGenCount))
            command.Count = static_cast<std::uint32_t>(*count);
        else
            return BadNumber(MessageId::InvalidCount, value, MaxGenCount, messages);
        break;
    case OptionId::Pattern: {
        // Each pattern makes one output line; a line break in it would make two.
        if (value.find_first_of("\r\n") != std::string_view::npos)
            return UsageError{std::string(messages.Text(MessageId::PatternLineBreak))};
        auto pattern = ArgumentToCp932(value, messages.Text(option.Value.value()), messages);
        if (auto* error = std::get_if<UsageError>(&pattern))
            return *error;
        settings.Mode = GenerationMode::gmPattern;
        settings.Pattern = std::get<std::string>(std::move(pattern));
        break;
    }
    case OptionId::Exclude: {
        auto excluded = ArgumentToCp932(value, messages.Text(option.Value.value()), messages);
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
std::optional<UsageError> Complete(GenCommand& command, const Catalogue& messages)
{
    GenerationSettings& settings = command.Settings;
    // Whichever excluded text is in force, the default or the last -x, gains the look-alikes.
    if (command.NoLookalike)
        settings.ExcludedChars += LookalikeChars;
    if (command.EachClass) {
        if (settings.Mode == GenerationMode::gmPattern)
            return UsageError{std::string(messages.Text(MessageId::EachClassWithPattern))};
        const int classes = EachClassRule(settings).ClassesInUse();
        if (settings.Length < classes)
            return UsageError{messages.Format(MessageId::EachClassTooShort,
                                              {std::to_string(classes), std::to_string(settings.Length)})};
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

std::variant<GenCommand, UsageError> ParseCommandLine(const std::vector<GenArgument>& arguments,
                                                      const Catalogue& messages)
{
    GenCommand command;
    command.Settings = DefaultGenSettings();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i].Text;
        const std::optional<char16_t> surrogate = arguments[i].UnpairedSurrogate;
        if (argument == "--" && !surrogate) {
            if (i + 1 < arguments.size()) {
                if (const auto stray = arguments[i + 1].UnpairedSurrogate)
                    return UnpairedSurrogateError(i + 1, *stray, messages);
                return UsageError{messages.Format(MessageId::UnexpectedArgument, {Quoted(arguments[i + 1].Text)})};
            }
            break;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            if (surrogate)
                return UnpairedSurrogateError(i, *surrogate, messages);
            return UsageError{messages.Format(MessageId::UnexpectedArgument, {Quoted(argument)})};
        }

        const OptionSpec* option = nullptr;
        std::optional<std::string_view> value;  // given within the argument itself
        std::optional<char16_t> valueSurrogate;
        if (argument.starts_with("--")) {
            const std::string_view body = argument.substr(2);
            const std::size_t equals = body.find('=');
            // The surrogate is in the option's name.
            if (equals == std::string_view::npos && surrogate)
                return UnpairedSurrogateError(i, *surrogate, messages);
            auto found = FindLongOption(body.substr(0, equals), messages);
            if (auto* error = std::get_if<UsageError>(&found))
                return *error;
            option = std::get<const OptionSpec*>(found);
            if (equals != std::string_view::npos) {
                if (!option->TakesValue)
                    return UsageError{messages.Format(MessageId::OptionTakesNoValue, {QuotedOption(option->Name)})};
                value = body.substr(equals + 1);
                valueSurrogate = surrogate;
            }
        } else {
            option = FindShortOption(argument[1]);
            if (!option)
                return UsageError{messages.Format(MessageId::InvalidShortOption, {Quoted(FirstCharacter(argument.substr(1)))})};
            if (argument.size() > 2 || surrogate) {
                value = argument.substr(2);
                valueSurrogate = surrogate;
            }
        }

        if (option->TakesValue && !value) {
            if (i + 1 == arguments.size())
                return UsageError{messages.Format(MessageId::OptionNeedsValue, {QuotedOption(option->Name)})};
            ++i;
            value = arguments[i].Text;
            valueSurrogate = arguments[i].UnpairedSurrogate;
            if (option->TextValue && !valueSurrogate && NamesLongOption(*value, messages))
                return EmptiedValueError(*option, *value, messages);
        }
        if (valueSurrogate)
            return UnpairedSurrogateError(messages.Text(option->Value.value()), *valueSurrogate, messages);
        if (auto error = Apply(command, *option, value.value_or(""), messages))
            return *error;
        if (command.Action == GenAction::ShowHelp || command.Action == GenAction::ShowVersion)
            return command;
    }
    if (auto error = Complete(command, messages))
        return *error;
    return command;
}

std::variant<GenCommand, UsageError> ParseCommandLine(const std::vector<std::string>& arguments,
                                                      const Catalogue& messages)
{
    return ParseCommandLine(WholeArguments(arguments), messages);
}

std::string GenHelpText(const Catalogue& messages)
{
    const PlatformHelp& platform = ThisPlatformHelp();
    return messages.Format(MessageId::Help, {messages.Text(platform.Source), messages.Text(platform.Texts),
                                             platform.Notes ? messages.Text(*platform.Notes) : std::string_view()});
}

} // namespace voxtane
