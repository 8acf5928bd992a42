// voxtane-gen's messages in English.
#include "Catalogue.h"

namespace voxtane {

namespace {

// Declared constexpr so that the static_assert below can run it for every id at compile time. Each
// case returns a string literal, so the view it gives never dangles.
constexpr std::string_view Texts(MessageId id)
{
    switch (id) {
    case MessageId::Help:
        return R"(Usage: voxtane-gen [OPTION]...
Print random strings, one per line: passwords, keys, codes and test data.
{1}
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
mode. {2}
Examples:
  voxtane-gen -l 12 --exclude= --each-class -n 5
                        five strings of 12 characters, each with a digit, an
                        upper-case and a lower-case letter and a symbol
  voxtane-gen -l 16 --no-lookalike
                        ten strings without characters that look alike
{3}
Exit status: 0 done; 1 the generator gave up because no acceptable character was
left for some position, or because 100001 strings in a row missed a class under
--each-class (the strings made before it are printed); 2 a usage error; 3 the
output could not be written; 4 the random source failed.
)";
    // Fills {1}. Its closing newline, together with the help's own line end after {1}, leaves a
    // blank line before the options.
    case MessageId::HelpSourcePosix:
        return "Every character comes from a cryptographically secure generator (AES-256-CTR\n"
               "from OpenSSL's libcrypto, keyed from the operating system's random source).\n";
    case MessageId::HelpSourceWindows:
        return "Every character comes from a cryptographically secure generator (Windows'\n"
               "BCryptGenRandom, the system's preferred random source).\n";
    // Fills {2}. It starts right after "mode. " on the same line and ends in a newline, which the
    // help's next line end turns into a blank line before the examples.
    case MessageId::HelpTextsPosix:
        return "Texts are UTF-8 and must be characters that code page 932 (Japanese\n"
               "Windows) holds as they are: one it would only swap for a look-alike, such as the\n"
               "yen sign for the backslash, is refused.\n"
               "Messages are in the first of ja and en that LANGUAGE lists, or else in Japanese\n"
               "if the messages locale is Japanese; in English when that locale is C or POSIX\n"
               "or is not installed, when the character set is not UTF-8, and otherwise.\n";
    case MessageId::HelpTextsWindows:
        return "Texts are read as Unicode whatever the console's code page and must be\n"
               "characters that code page 932 holds as they are: one it would only swap for a\n"
               "look-alike, such as the yen sign for the backslash, is refused.\n"
               "Messages are in Japanese when Windows' display language is Japanese, in English\n"
               "otherwise.\n";
    // Fills {3}. The leading newline gives a blank line before the notes. With an empty {3}, the
    // help keeps only the one blank line before the exit status.
    case MessageId::HelpNotesWindows:
        return "\n"
               "On a console the strings show in any code page; to a file or a pipe they go as\n"
               "UTF-8, the same bytes as on Linux (with --crlf for CR LF line ends). Ctrl+C,\n"
               "Ctrl+Break or closing the console ends a run after the last whole line, with\n"
               "exit status 0xC000013A, as for any program stopped that way; a second Ctrl+C or\n"
               "Ctrl+Break ends it at once.\n";

    // The usage and error texts from here on carry no line end, unlike the --strength texts
    // further down.
    case MessageId::UsageHint: return "Try 'voxtane-gen --help' for more information.";
    case MessageId::UnrecognizedOption: return "unrecognized option {1}";
    // There is no space after "possibilities:" because {2} brings one before each option it lists.
    case MessageId::AmbiguousOption: return "option {1} is ambiguous; possibilities:{2}";
    case MessageId::InvalidShortOption: return "invalid option -- {1}";
    case MessageId::OptionTakesNoValue: return "option {1} doesn't allow an argument";
    case MessageId::OptionNeedsValue: return "option {1} requires an argument";
    // {3} appears twice, and FillPlaceholders replaces every occurrence, so one argument fills
    // both. The adjacent literals join into one text.
    case MessageId::EmptiedValue:
        return "option {1} would take the next argument {2} as its value: a shell probably dropped an empty "
               "argument; write {3} for an empty value, and a value that begins with - right after {3}, in the "
               "same argument";
    case MessageId::UnexpectedArgument: return "unexpected argument {1}";
    // The largest length arrives as {2} rather than being written into the text.
    case MessageId::InvalidLength: return "invalid length {1}: give a whole number from 1 to {2}";
    case MessageId::InvalidCount: return "invalid count {1}: give a whole number from 1 to {2}";
    case MessageId::PatternLineBreak: return "the pattern cannot hold a line break";
    case MessageId::EachClassWithPattern: return "--each-class works in length mode only, not with --pattern";
    // {1} is the number of classes in use and {2} the length given, so -l 3 with four classes
    // reads "at least 4 ... the length is 3".
    case MessageId::EachClassTooShort:
        return "--each-class needs a length of at least {1}, one character for each class in use; the length is {2}";

    case MessageId::ValueLength: return "the length";
    case MessageId::ValueCount: return "the count";
    case MessageId::ValuePattern: return "the pattern";
    case MessageId::ValueExcluded: return "the excluded characters";
    case MessageId::ArgumentAt: return "argument {1}";

    case MessageId::UnpairedSurrogate: return "{1}: unpaired surrogate {2} is not a character";
    case MessageId::NotAllCodePage932: return "{1}: not all of it can be written in code page 932";
    case MessageId::NotUtf8: return "{1}: byte {2} is not UTF-8";
    case MessageId::NotCodePage932: return "{1}: {2} ({3}) is not a code page 932 character";
    case MessageId::NotCodePage932Yen:
        return "{1}: {2} ({3}) is not a code page 932 character; "
               "Windows' Japanese fonts show 0x5C, the backslash '\\', as \xC2\xA5";
    case MessageId::NotCodePage932LookAlike:
        // {4} and {5} name the code page 932 character offered in place of the refused one, with
        // its code point.
        return "{1}: {2} ({3}) is not a code page 932 character; code page 932 has the look-alike '{4}' ({5})";

    case MessageId::GaveUp:
        return "gave up: some position has no acceptable character left; the strings made before it are printed";
    // {1} takes the count of strings drawn in a row without meeting the rule.
    case MessageId::EachClassGaveUp: return "--each-class could not be met: {1} strings in a row each missed a class";
    case MessageId::WriteError: return "write error: {1}";
    case MessageId::WindowsErrorWords: return "{1} (Windows error {2})";
    case MessageId::WindowsError: return "Windows error {1}";

    case MessageId::ShannonEntropy: return "Shannon entropy";
    case MessageId::MinEntropy: return "Min-entropy";
    // {1} takes the ShannonEntropy or MinEntropy text.
    case MessageId::StrengthPerString: return "{1}: {2} bits per string\n";
    case MessageId::StrengthPerCharacter: return "{1}: {2} bits per string, {3} bits per character\n";
    // Here {3} counts the placeholders of a pattern, where StrengthPerCharacter gives bits per
    // character instead.
    case MessageId::StrengthFromPlaceholders: return "{1}: {2} bits per string, from {3} placeholders\n";
    case MessageId::NothingAcceptable:
        // Has no placeholders and ends in a newline, like the strength lines above.
        return "Nothing acceptable: some position has no character left to draw, so no string can be made.\n";

    case MessageId::RandomSourceFailed: return "the random source gave no random bytes: {1}";
    }
    // A case left out of the switch ends here. This empty text is what makes HasEveryText false
    // and the build fail.
    return {};
}

// Checked once at compile time over each id below MessageCount.
static_assert(HasEveryText(Texts), "an English message is missing");

} // namespace

// Texts has internal linkage, so this is the only way in, and Japanese.cpp's Texts of the same
// name does not clash with it.
std::string_view EnglishText(MessageId id)
{
    return Texts(id);
}

} // namespace voxtane
