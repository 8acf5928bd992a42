#pragma once

#include <cstddef>

namespace voxtane {

// Every text voxtane-gen shows a user. Each language's catalogue holds each of them; a
// text with arguments marks their places {1}, {2}... so that a language puts them where
// its word order wants them.
enum class MessageId {
    // --help: {1} the random source, {2} how arguments are read and the language of the
    // messages, {3} what else the system does differently (may be empty).
    Help,
    HelpSourcePosix,
    HelpSourceWindows,
    HelpTextsPosix,
    HelpTextsWindows,
    HelpNotesWindows,

    // Usage errors; the quoted input ({1}) is shown as typed.
    UsageHint,
    UnrecognizedOption,
    AmbiguousOption,  // {2}: the options it begins, each after a space
    InvalidShortOption,
    OptionTakesNoValue,
    OptionNeedsValue,
    EmptiedValue,  // {1}: the option, {2}: the option it would take as its value, {3}: --name=
    UnexpectedArgument,
    InvalidLength,  // {2}: the largest length
    InvalidCount,   // {2}: the largest count
    PatternLineBreak,
    EachClassWithPattern,
    EachClassTooShort,  // {1}: the least length, {2}: the length given

    // What a message about a value names: the value of an option, or an argument by place.
    ValueLength,
    ValueCount,
    ValuePattern,
    ValueExcluded,
    ArgumentAt,  // {1}: its place, from 1

    // Texts that are no characters the generator takes; {1} names the value.
    UnpairedSurrogate,        // {2}: the code, U+D800
    NotAllCodePage932,
    NotUtf8,                  // {2}: the byte, 0xFF
    NotCodePage932,           // {2}: the character, quoted; {3}: its code point
    NotCodePage932Yen,        // the same, for the yen sign
    NotCodePage932LookAlike,  // the same, with {4}: the look-alike and {5}: its code point

    // The end of a run.
    GaveUp,
    EachClassGaveUp,  // {1}: the strings drawn in a row
    WriteError,       // {1}: the system's reason
    WindowsErrorWords,  // a Windows reason: {1} its words, {2} its number
    WindowsError,       // a Windows reason without words: {1} its number

    // --strength: {1} the measure, {2} bits per string, {3} bits per character or the
    // number of placeholders.
    ShannonEntropy,
    MinEntropy,
    StrengthPerString,
    StrengthPerCharacter,
    StrengthFromPlaceholders,
    NothingAcceptable,

    // The random source gave no bytes (status 4): {1} the system's reason.
    RandomSourceFailed,
};

inline constexpr std::size_t MessageCount = static_cast<std::size_t>(MessageId::RandomSourceFailed) + 1;

} // namespace voxtane
