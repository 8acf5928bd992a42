/*
 * Checks how ParseCommandLine turns argument lists into a GenCommand or a UsageError with the
 * English messages, and how ArgumentFromUtf16 turns a Windows UTF-16 argument into text and a
 * possible unpaired surrogate. Each test is a table of rows run in a loop, with INFO naming the
 * row in any failure so one bad row does not hide the others. Accepted turns an unexpected refusal
 * into a failed check carrying the parser's message, and ClassOptions folds the five class
 * switches into one text so a row can state them together. Pattern and excluded texts are compared
 * as code page 932 bytes, not as the UTF-8 typed.
 */
#include "CharPoolBuilders.h"
#include "CommandLine.h"

#include <doctest/doctest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace voxtane;

namespace doctest {
// Lets doctest print a GenAction by name when a check on Action fails.
template <> struct StringMaker<GenAction> {
    static String convert(GenAction action)
    {
        switch (action) {
        case GenAction::Generate: return "Generate";
        case GenAction::ShowStrength: return "ShowStrength";
        case GenAction::ShowHelp: return "ShowHelp";
        case GenAction::ShowVersion: return "ShowVersion";
        }
        // Reached only for a value outside the four enumerators, since each case returns.
        return "GenAction?";
    }
};
} // namespace doctest

namespace {

// The five class options as one text, in the order of the help: "DULSM", a dot where off.
std::string ClassOptions(const GenerationSettings& settings)
{
    // For example, --no-upper with the rest left on gives "D.LSM".
    return {settings.UseDigits ? 'D' : '.', settings.UseUpperCase ? 'U' : '.', settings.UseLowerCase ? 'L' : '.',
            settings.UseSymbols ? 'S' : '.', settings.MoreDigits ? 'M' : '.'};
}

// The command the arguments give; a failed check, with the message, when they are refused.
const GenCommand* Accepted(const std::variant<GenCommand, UsageError>& parsed)
{
    // FAIL_CHECK records the failure and lets the test go on, so later rows still run; the null
    // that get_if then yields tells the caller to skip the row.
    if (const auto* error = std::get_if<UsageError>(&parsed))
        FAIL_CHECK(error->Message);
    return std::get_if<GenCommand>(&parsed);
}

// The excluded text the rows expect when no -x is given, made once from SymbolTable.
const std::string Symbols(SymbolTable);
// Every parse here uses the English catalogue, which the refused rows' message texts match.
const Catalogue& English = CatalogueFor(Language::English);

} // namespace

TEST_CASE("accepted command lines")
{
    struct Row {
        std::string_view name;
        std::vector<std::string> arguments;
        GenAction action;
        // True when the command is in gmPattern mode; any other mode counts as false.
        bool patternMode;
        // The five class switches as ClassOptions spells them.
        std::string classes;
        std::string excluded;  // code page 932
        int length;
        // 32 bits wide, so the largest accepted count, 4294967295, fits exactly.
        std::uint32_t count;
        std::string pattern;   // code page 932
        bool crlf;
    };
    // Only shortens the rows.
    const auto G = GenAction::Generate;
    // Options are taken in order with the last repeat winning. A value after an option that takes
    // one is kept whole, even when it looks like an option. --help stops the parse before the
    // later -l 0, which alone would be refused.
    const Row rows[] = {
        {"no arguments: the window's defaults", {}, G, false, "DULSM", Symbols, 8, 10, "", false},
        {"short options, value apart and attached", {"-l", "99", "-n9999"}, G, false, "DULSM", Symbols, 99, 9999, "",
         false},
        {"long options, value apart and after =", {"--length", "12", "--count=3"}, G, false, "DULSM", Symbols, 12, 3,
         "", false},
        {"unambiguous abbreviations", {"--len=5", "--no-m", "--cr"}, G, false, "DULS.", Symbols, 5, 10, "", true},
        {"each class switch", {"--no-digits", "--no-upper", "--no-lower", "--no-symbols", "--no-more-digits"}, G,
         false, ".....", Symbols, 8, 10, "", false},
        {"--no-digits leaves out the further digit copies too", {"--no-digits"}, G, false, ".ULS.", Symbols, 8, 10,
         "", false},
        {"--no-more-digits keeps the digits", {"--no-more-digits"}, G, false, "DULS.", Symbols, 8, 10, "", false},
        {"the limits", {"-l", "1000000", "-n", "4294967295"}, G, false, "DULSM", Symbols, 1000000, 4294967295u, "",
         false},
        {"the smallest values", {"-l1", "-n1"}, G, false, "DULSM", Symbols, 1, 1, "", false},
        {"the last of a repeated option wins", {"-l", "3", "--length=5", "-x", "a", "-x", "b"}, G, false, "DULSM",
         "b", 5, 10, "", false},
        {"empty exclusion text excludes nothing", {"-x", ""}, G, false, "DULSM", "", 8, 10, "", false},
        {"a value may begin with a dash", {"-x", "-_", "-p", "-0-"}, G, true, "DULSM", "-_", 8, 10, "-0-", false},
        {"a value that names an option is taken in its own argument", {"--exclude=--crlf", "-p--each-class"}, G,
         true, "DULSM", "--crlf", 8, 10, "--each-class", false},
        {"a separate value that selects no option is taken", {"-x", "--=x", "-p", "--colour"}, G, true, "DULSM",
         "--=x", 8, 10, "--colour", false},
        {"a value that only looks like options is taken", {"-x", "-lI1O0", "-p", "-!"}, G, true, "DULSM", "-lI1O0", 8,
         10, "-!", false},
        {"a number option's digits in a value of its own argument", {"--exclude=-l16", "-p-n3"}, G, true, "DULSM",
         "-l16", 8, 10, "-n3", false},
        {"pattern mode, UTF-8 read as code page 932", {"--pattern=ドX漢0", "-x", "￥\\"}, G, true, "DULSM",
         "\x81\x8F\x5C", 8, 10, "\x83\x68X\x8A\xBF" "0", false},
        {"an empty pattern is a pattern", {"-p", ""}, G, true, "DULSM", Symbols, 8, 10, "", false},
        {"-- ends the options", {"-n", "2", "--"}, G, false, "DULSM", Symbols, 8, 2, "", false},
        {"strength", {"--strength", "-l", "4"}, GenAction::ShowStrength, false, "DULSM", Symbols, 4, 10, "", false},
        {"help answers at once, before a later error", {"--help", "-l", "0"}, GenAction::ShowHelp, false, "DULSM",
         Symbols, 8, 10, "", false},
        {"version", {"--vers"}, GenAction::ShowVersion, false, "DULSM", Symbols, 8, 10, "", false},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const auto parsed = ParseCommandLine(row.arguments, English);
        const GenCommand* command = Accepted(parsed);
        // The refusal was already recorded by Accepted.
        if (!command)
            continue;
        CHECK(command->Action == row.action);
        CHECK((command->Settings.Mode == GenerationMode::gmPattern) == row.patternMode);
        CHECK(ClassOptions(command->Settings) == row.classes);
        CHECK(command->Settings.ExcludedChars == row.excluded);
        CHECK(static_cast<int>(command->Settings.Length) == row.length);
        // The count is compared whole, so the limit row also shows that 4294967295 is not cut to
        // fewer bits.
        CHECK(command->Count == row.count);
        CHECK(command->Settings.Pattern == row.pattern);
        CHECK(command->CrLf == row.crlf);
    }
}

// The look-alikes join whichever excluded text is in force, wherever the option stands; a
// class that loses every character is not in use under --each-class.
TEST_CASE("look-alikes and each class")
{
    // excluded is the whole excluded text, look-alikes included, as Exclusions() gives it.
    struct Row {
        std::string_view name;
        std::vector<std::string> arguments;
        std::string excluded;
        bool eachClass;
    };
    // The look-alikes in the order Exclusions() appends them after the other excluded characters.
    const std::string lookalikes = "B8G6I1l|0OQDS5Z2";
    // The look-alikes are added to whatever text -x leaves, whether --no-lookalike comes before or
    // after it. The each-class rows with short lengths pass only because a class that is switched
    // off, or wholly excluded, is not counted. For example, -l2 --no-symbols -x 0123456789 leaves
    // upper and lower: two classes for two characters.
    const Row rows[] = {
        {"look-alikes join the default", {"--no-lookalike"}, Symbols + lookalikes, false},
        {"look-alikes join a later -x", {"--no-lookalike", "-x", "ab"}, "ab" + lookalikes, false},
        {"look-alikes alone after -x ''", {"-x", "", "--no-look"}, lookalikes, false},
        {"look-alikes in pattern mode", {"-p", "XX", "--no-lookalike"}, Symbols + lookalikes, false},
        {"each class at the usual length", {"--each-class"}, Symbols, true},
        {"each class, length equal to the classes in use", {"--each-class", "-l", "4", "-x", ""}, "", true},
        {"each class, a switched-off class is not in use", {"--each-class", "-l", "2", "--no-upper"}, Symbols, true},
        {"each class, --no-digits leaves no digit in use", {"--each-class", "-l2", "--no-digits"}, Symbols, true},
        {"each class, a fully excluded class is not in use",
         {"--each-class", "-l2", "--no-symbols", "-x", "0123456789"}, "0123456789", true},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const auto parsed = ParseCommandLine(row.arguments, English);
        const GenCommand* command = Accepted(parsed);
        if (!command)
            continue;
        // Exclusions() rather than ExcludedChars, since the rows expect the look-alikes joined in.
        CHECK(command->Settings.Exclusions() == row.excluded);
        CHECK(command->Settings.EachClass == row.eachClass);
    }
}

TEST_CASE("refused command lines")
{
    struct Row {
        std::string_view name;
        std::vector<std::string> arguments;
        std::string message;
    };
    // Numbers take only plain digits, and a sign, trailing bytes or an empty value are refused. A
    // count past 64 bits gets the same message as one just past 32. After -l or -n the next
    // argument is always the value, even "--count". Bytes that are not UTF-8, and control
    // characters, are quoted as in the shell-quote rows; for example, byte 0x80 is shown as
    // $'\200'.
    const Row rows[] = {
        {"length 0", {"-l", "0"}, "invalid length '0': give a whole number from 1 to 1000000"},
        {"length over the limit", {"-l", "1000001"}, "invalid length '1000001': give a whole number from 1 to 1000000"},
        {"length with trailing junk", {"--length=8x"}, "invalid length '8x': give a whole number from 1 to 1000000"},
        {"length with a sign", {"-l+8"}, "invalid length '+8': give a whole number from 1 to 1000000"},
        {"negative count", {"-n", "-1"}, "invalid count '-1': give a whole number from 1 to 4294967295"},
        {"count beyond 32 bits", {"-n", "4294967296"},
         "invalid count '4294967296': give a whole number from 1 to 4294967295"},
        {"count beyond 64 bits", {"-n", "99999999999999999999999"},
         "invalid count '99999999999999999999999': give a whole number from 1 to 4294967295"},
        {"empty count", {"--count="}, "invalid count '': give a whole number from 1 to 4294967295"},
        {"missing value", {"-n"}, "option '--count' requires an argument"},
        {"unknown long option", {"--colour"}, "unrecognized option '--colour'"},
        {"unknown long option with a value, as typed", {"--colour=red"}, "unrecognized option '--colour=red'"},
        {"an empty name with a value, as typed", {"--=foo"}, "unrecognized option '--=foo'"},
        {"ambiguous abbreviation", {"--no-"},
         "option '--no-' is ambiguous; possibilities: '--no-digits' '--no-upper' "
         "'--no-lower' '--no-symbols' '--no-more-digits' '--no-lookalike'"},
        {"switch given a value", {"--crlf=yes"}, "option '--crlf' doesn't allow an argument"},
        {"unknown short option", {"-q"}, "invalid option -- 'q'"},
        {"unknown short option beyond ASCII, the whole character", {"-é"}, "invalid option -- 'é'"},
        {"unknown short option, a stray byte", {"-\xFFx"}, "invalid option -- $'\\377'"},
        {"unknown short option outside ASCII, quoted whole", {"-\xC3\xA9x"}, "invalid option -- '\xC3\xA9'"},
        {"unknown short option on a byte that is not UTF-8", {"-\xD7"}, "invalid option -- $'\\327'"},
        {"stray argument", {"-n", "3", "abc"}, "unexpected argument 'abc'"},
        {"a lone dash", {"-"}, "unexpected argument '-'"},
        {"an option after --", {"--", "-l", "5"}, "unexpected argument '-l'"},
        {"pattern outside code page 932", {"-p", "XXé"}, "the pattern: 'é' (U+00E9) is not a code page 932 character"},
        {"emoji among the excluded characters", {"-x", "ab😀"},
         "the excluded characters: '😀' (U+1F600) is not a code page 932 character"},
        {"bytes that are not UTF-8", {"-x", "a\xFF"}, "the excluded characters: byte 0xFF is not UTF-8"},
        {"a line break in the pattern", {"-p", "XX\nxx"}, "the pattern cannot hold a line break"},

        {"a number option before an option", {"-l", "--count"}, "invalid length '--count': give a whole number from 1 to 1000000"},
        {"--each-class with a pattern", {"--each-class", "-p", "XX"},
         "--each-class works in length mode only, not with --pattern"},
        {"--each-class, four classes in three characters", {"-l", "3", "-x", "", "--each-class"},
         "--each-class needs a length of at least 4, one character for each class in use; the length is 3"},
        {"--each-class, the usual three classes in two characters", {"--each-class", "-l2"},
         "--each-class needs a length of at least 3, one character for each class in use; the length is 2"},

        // The converter writes these as look-alikes; the text that came back would not be
        // the one typed.
        {"yen sign, shown for the backslash", {"-p", "¥-‾-¢"},
         "the pattern: '¥' (U+00A5) is not a code page 932 character; "
         "Windows' Japanese fonts show 0x5C, the backslash '\\', as ¥"},
        {"overline", {"-x", "a‾"},
         "the excluded characters: '‾' (U+203E) is not a code page 932 character; "
         "code page 932 has the look-alike '~' (U+007E)"},
        {"minus sign, after held characters", {"-p", "ド0−"},
         "the pattern: '−' (U+2212) is not a code page 932 character; "
         "code page 932 has the look-alike '－' (U+FF0D)"},
        {"wave dash", {"-p", "〜"},
         "the pattern: '〜' (U+301C) is not a code page 932 character; "
         "code page 932 has the look-alike '～' (U+FF5E)"},
        {"double vertical line", {"-p", "‖"},
         "the pattern: '‖' (U+2016) is not a code page 932 character; "
         "code page 932 has the look-alike '∥' (U+2225)"},
        {"em dash", {"-p", "X—X"},
         "the pattern: '—' (U+2014) is not a code page 932 character; "
         "code page 932 has the look-alike '―' (U+2015)"},
        {"cent sign", {"-p", "¢"},
         "the pattern: '¢' (U+00A2) is not a code page 932 character; "
         "code page 932 has the look-alike '￠' (U+FFE0)"},
        {"pound sign", {"-p", "£"},
         "the pattern: '£' (U+00A3) is not a code page 932 character; "
         "code page 932 has the look-alike '￡' (U+FFE1)"},
        {"not sign", {"-x", "¬"},
         "the excluded characters: '¬' (U+00AC) is not a code page 932 character; "
         "code page 932 has the look-alike '￢' (U+FFE2)"},

        // Control characters and stray bytes are shown as escapes, never sent raw.
        {"a terminal title sequence", {"\x1B]0;pwned\a"}, "unexpected argument $'\\033'']0;pwned'$'\\a'"},
        {"carriage return and line break in a number", {"-n", "5\r\nrm"},
         "invalid count '5'$'\\r\\n''rm': give a whole number from 1 to 4294967295"},
        {"a byte that is not UTF-8 in an option name", {"--x\x80"}, "unrecognized option '--x'$'\\200'"},
        {"a C1 control outside code page 932", {"-p", "X\xC2\x9B" "31m"},
         "the pattern: $'\\302\\233' (U+009B) is not a code page 932 character"},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const auto parsed = ParseCommandLine(row.arguments, English);
        const auto* error = std::get_if<UsageError>(&parsed);
        // An accepted line fails this row only, and the loop goes on to the next.
        if (!error) {
            FAIL_CHECK("accepted");
            continue;
        }
        // Message is compared exactly. It holds neither the "voxtane-gen: " prefix nor the help
        // hint that the process test sees on stderr.
        CHECK(error->Message == row.message);
    }
}

// Windows passes arguments as UTF-16, where a surrogate may come without its partner: the
// message names the surrogate, and the value or the place that holds it.
TEST_CASE("an unpaired surrogate is refused where the parser reaches it")
{
    // The first lead and the last trail surrogate, each alone and so unpaired.
    constexpr char16_t Lead = 0xD800;
    constexpr char16_t Trail = 0xDFFF;
    struct Row {
        std::string_view name;
        // Each GenArgument is given as its text up to the surrogate plus the surrogate itself, the
        // form ArgumentFromUtf16 yields in the last test.
        std::vector<GenArgument> arguments;
        std::string message;
    };
    // A surrogate inside a value makes the message name that value: the pattern, the excluded
    // characters, the length or the count. A surrogate in an option's name, in its letter, in a
    // stray argument or after -- names the argument by its place counted from 1. For example,
    // "--cr" with a lead is argument 3.
    const Row rows[] = {
        {"in the pattern after -p", {{"-p"}, {"X", Lead}}, "the pattern: unpaired surrogate U+D800 is not a character"},
        {"in a pattern given within -p", {{"-pX", Trail}}, "the pattern: unpaired surrogate U+DFFF is not a character"},
        {"as the whole value within -x", {{"-x", Lead}},
         "the excluded characters: unpaired surrogate U+D800 is not a character"},
        {"after --exclude=", {{"--exc=ab", Lead}},
         "the excluded characters: unpaired surrogate U+D800 is not a character"},
        {"in a number", {{"-l"}, {"1", Lead}}, "the length: unpaired surrogate U+D800 is not a character"},
        {"in --count's value", {{"--count=", Trail}}, "the count: unpaired surrogate U+DFFF is not a character"},
        {"in an option's name", {{"-n"}, {"3"}, {"--cr", Lead}},
         "argument 3: unpaired surrogate U+D800 is not a character"},
        {"as an option's letter", {{"-", Lead}}, "argument 1: unpaired surrogate U+D800 is not a character"},
        {"in a stray argument", {{"", Trail}}, "argument 1: unpaired surrogate U+DFFF is not a character"},
        {"after --", {{"--"}, {"--", Lead}}, "argument 2: unpaired surrogate U+D800 is not a character"},
        // The arguments are read in order: an earlier error is the one reported.
        {"after an unknown option", {{"-q"}, {"-p", Lead}}, "invalid option -- 'q'"},
        {"after a switch given a value", {{"--crlf=x", Lead}}, "option '--crlf' doesn't allow an argument"},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const auto parsed = ParseCommandLine(row.arguments, English);
        const auto* error = std::get_if<UsageError>(&parsed);
        // REQUIRE ends the test case here if a row is accepted, since there would be no message to
        // compare.
        REQUIRE(error);
        CHECK(error->Message == row.message);
    }
    // --help answers before the parser reaches the surrogate, as it does before any other error.
    const std::vector<GenArgument> help{{"--help"}, {"-p"}, {"X", Lead}};
    CHECK(std::holds_alternative<GenCommand>(ParseCommandLine(help, English)));
}

TEST_CASE("a Windows argument keeps its text up to its first unpaired surrogate")
{
    struct Row {
        std::string_view name;
        std::u16string utf16;
        std::string text;
        std::optional<char16_t> surrogate;
    };
    // In the trail-after-a-pair row, the pair becomes four UTF-8 bytes and the lone 0xDE00 ends
    // the text, so the later "a" and lead are dropped. A lead followed by "a" has no trail after
    // it, so the text before it is empty.
    const Row rows[] = {
        {"no surrogate", u"-p \u3042", "-p \xE3\x81\x82", std::nullopt},
        {"a pair", u"X\U0001F600", "X\xF0\x9F\x98\x80", std::nullopt},
        {"a lead at the end", u"X\xD800", "X", char16_t(0xD800)},
        {"a trail after a pair", u"\U0001F600\xDE00" u"a\xD800", "\xF0\x9F\x98\x80", char16_t(0xDE00)},
        {"a lead before a character that is no trail", u"\xDBFF" u"a", "", char16_t(0xDBFF)},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        // Text holds the UTF-8 of everything before the first unpaired surrogate;
        // UnpairedSurrogate is empty when there is none.
        const GenArgument argument = ArgumentFromUtf16(row.utf16);
        CHECK(argument.Text == row.text);
        CHECK(argument.UnpairedSurrogate == row.surrogate);
    }
}
