/*
 * Checks three behaviours: which language ChooseLanguage picks for a POSIX locale and for a
 * Windows interface language id, that every catalogue message has matching placeholders in English
 * and Japanese, and how FillPlaceholders puts arguments into a text. The table tests walk rows of
 * inputs and expected results, and INFO names the row that failed. The local Placeholders helper
 * collects the placeholder digits of a text so the two catalogues can be compared as sets.
 */
#include "Catalogue.h"
#include "LanguageChoice.h"

#include <doctest/doctest.h>

#include <set>
#include <string>
#include <string_view>

using namespace voxtane;

namespace doctest {
// Lets doctest print a Language in a failed CHECK; any value other than Japanese prints as
// "English".
template <> struct StringMaker<Language> {
    static String convert(Language language) { return language == Language::Japanese ? "Japanese" : "English"; }
};
} // namespace doctest

namespace {

// Short names that keep the expected-language column of the tables narrow.
constexpr Language En = Language::English;
constexpr Language Ja = Language::Japanese;

// The placeholders {1}...{9} a text holds.
std::set<char> Placeholders(std::string_view text)
{
    std::set<char> found;
    // The loop stops at the first '{' with fewer than two characters after it, since no
    // placeholder can fit there; for "a {1" the '{' at index 2 has only one character after it, so
    // nothing is found.
    for (std::size_t at = text.find('{'); at != std::string_view::npos && at + 2 < text.size();
         at = text.find('{', at + 1)) {
        // Only a single digit closed at once counts: in "{12 {" the '{' is followed by '1' and
        // then '2', not '}', so it is skipped.
        if (text[at + 1] >= '1' && text[at + 1] <= '9' && text[at + 2] == '}')
            found.insert(text[at + 1]);
    }
    // A set, so "{1}{1}" and "{1}" compare equal, and order does not matter.
    return found;
}

} // namespace

TEST_CASE("the language of a POSIX locale")
{
    struct Row {
        std::string_view name;
        LocaleState locale;  // installed, the locale of messages, the character set, LANGUAGE
        Language language;
    };
    // A row marked not installed expects English even when its names and LANGUAGE say Japanese.
    // The last four rows expect LANGUAGE to be ignored under C, POSIX or a non-UTF-8 character
    // set.
    const Row rows[] = {
        {"the C locale", {true, "C", "ANSI_X3.4-1968", ""}, En},
        {"Japanese in UTF-8", {true, "ja_JP.UTF-8", "UTF-8", ""}, Ja},
        {"the codeset spelt as glibc lists it", {true, "ja_JP.utf8", "utf8", ""}, Ja},
        {"the language without a territory", {true, "ja.UTF-8", "UTF-8", ""}, Ja},
        {"a modifier", {true, "ja_JP.UTF-8@mod", "UTF-8", ""}, Ja},
        {"a locale that is not installed", {false, "C", "ANSI_X3.4-1968", ""}, En},
        {"not installed, whatever the names say", {false, "ja_JP.UTF-8", "UTF-8", "ja"}, En},
        {"another language", {true, "de_DE.UTF-8", "UTF-8", ""}, En},
        {"Japanese messages to a terminal in EUC-JP", {true, "ja_JP.UTF-8", "EUC-JP", ""}, En},
        {"Japanese messages to a terminal in ASCII (LC_CTYPE=C)", {true, "ja_JP.UTF-8", "ANSI_X3.4-1968", ""}, En},
        {"Japanese in Shift_JIS", {true, "ja_JP.SJIS", "SHIFT_JIS", ""}, En},
        {"LANGUAGE's first entry names the language", {true, "en_US.UTF-8", "UTF-8", "ja:en"}, Ja},
        {"LANGUAGE's en counts, though no catalogue of gettext's is English", {true, "ja_JP.UTF-8", "UTF-8", "en:ja"},
         En},
        {"LANGUAGE's languages we lack are passed over", {true, "en_US.UTF-8", "UTF-8", "fr:de_DE:ja"}, Ja},
        {"LANGUAGE without ja or en leaves the locale's language", {true, "ja_JP.UTF-8", "UTF-8", "fr:de"}, Ja},
        {"LANGUAGE with a territory", {true, "en_GB.UTF-8", "UTF-8", "ja_JP"}, Ja},
        {"LANGUAGE counts under C.UTF-8", {true, "C.UTF-8", "UTF-8", "ja"}, Ja},
        {"C.UTF-8 alone is English", {true, "C.UTF-8", "UTF-8", ""}, En},
        {"LANGUAGE does not count under C", {true, "C", "ANSI_X3.4-1968", "ja"}, En},
        {"LANGUAGE does not count under POSIX", {true, "POSIX", "UTF-8", "ja"}, En},
        {"LANGUAGE keeps the character set, here EUC-JP", {true, "ja_JP.eucJP", "EUC-JP", "ja"}, En},
        {"empty entries of LANGUAGE are passed over", {true, "en_US.UTF-8", "UTF-8", "::ja"}, Ja},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        CHECK(ChooseLanguage(row.locale) == row.language);
    }
}

TEST_CASE("the language of a Windows user interface language id")
{
    struct Row {
        std::string_view name;
        unsigned short id;
        Language language;
    };
    // 0x0811 expects Japanese while 0x0404 and 0x0412 do not, so only the low bits that hold
    // Japanese's primary id decide.
    const Row rows[] = {
        {"Japanese, Japan", 0x0411, Ja},
        {"Japanese, neutral", 0x0011, Ja},
        {"English, United States", 0x0409, En},
        {"Chinese, Taiwan, which shares Han characters", 0x0404, En},
        {"Korean", 0x0412, En},
        {"a sublanguage bit beside Japanese's primary id", 0x0811, Ja},
        {"neutral", 0x0000, En},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        CHECK(ChooseLanguage(row.id) == row.language);
    }
}

TEST_CASE("every message has the same arguments in both languages")
{
    // Casts each index to a MessageId, so this relies on the ids running from zero to MessageCount
    // without gaps.
    for (std::size_t index = 0; index < MessageCount; ++index) {
        const auto id = static_cast<MessageId>(index);
        INFO("message " << index);
        const std::string_view english = CatalogueFor(En).Text(id);
        const std::string_view japanese = CatalogueFor(Ja).Text(id);
        CHECK(Placeholders(english) == Placeholders(japanese));
        // Equal texts would mean a message was never translated.
        CHECK(english != japanese);
        // A sentence ends on a line break in both languages or in neither.
        CHECK(english.ends_with('\n') == japanese.ends_with('\n'));
    }
}

TEST_CASE("arguments go where their numbers stand")
{
    struct Row {
        std::string_view name;
        std::string_view text;
        std::string filled;
    };
    // Arguments are numbered from one, so "{3}" with two arguments has nothing to take and is left
    // as written.
    const Row rows[] = {
        {"in order", "{1} and {2}", "one and two"},
        {"in the other order", "{2}, then {1}", "two, then one"},
        {"twice", "{1}{1}", "oneone"},
        {"braces around no number stay", "{} {x} {12 {", "{} {x} {12 {"},
        {"a number without an argument stays", "{3}", "{3}"},
        {"at the very end, unclosed", "a {1", "a {1"},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        CHECK(FillPlaceholders(row.text, {"one", "two"}) == row.filled);
    }
    // An argument is put in as it is, even one that looks like a placeholder.
    CHECK(FillPlaceholders("{1}", {"{2}", "two"}) == "{2}");
}
