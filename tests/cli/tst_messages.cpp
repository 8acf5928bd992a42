#include "Catalogue.h"
#include "LanguageChoice.h"

#include <doctest/doctest.h>

#include <set>
#include <string>
#include <string_view>

using namespace voxtane;

namespace doctest {
template <> struct StringMaker<Language> {
    static String convert(Language language) { return language == Language::Japanese ? "Japanese" : "English"; }
};
} // namespace doctest

namespace {

constexpr Language En = Language::English;
constexpr Language Ja = Language::Japanese;

// The placeholders {1}...{9} a text holds.
std::set<char> Placeholders(std::string_view text)
{
    std::set<char> found;
    for (std::size_t at = text.find('{'); at != std::string_view::npos && at + 2 < text.size();
         at = text.find('{', at + 1)) {
        if (text[at + 1] >= '1' && text[at + 1] <= '9' && text[at + 2] == '}')
            found.insert(text[at + 1]);
    }
    return found;
}

} // namespace

TEST_CASE("the language of a POSIX environment")
{
    struct Row {
        std::string_view name;
        LocaleVariables variables;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        Language language;
    };
    const Row rows[] = {
        {"nothing set", {}, En},
        {"LANG alone", {"", "", "", "ja_JP.UTF-8"}, Ja},
        {"the codeset spelt as glibc lists it", {"", "", "", "ja_JP.utf8"}, Ja},
        {"the language without a territory", {"", "", "", "ja.UTF-8"}, Ja},
        {"a modifier after the codeset", {"", "", "", "ja_JP.UTF-8@mod"}, Ja},
        {"LC_MESSAGES before LANG", {"", "", "ja_JP.UTF-8", "en_US.UTF-8"}, Ja},
        {"LC_ALL before LC_MESSAGES", {"", "C", "ja_JP.UTF-8", "ja_JP.UTF-8"}, En},
        {"an empty LC_ALL counts as unset", {"", "", "", "ja_JP.UTF-8"}, Ja},
        {"C", {"", "", "", "C"}, En},
        {"C.UTF-8 over a Japanese LANG", {"", "C.UTF-8", "", "ja_JP.UTF-8"}, En},
        {"POSIX", {"", "POSIX", "", ""}, En},
        {"another language", {"", "", "", "de_DE.UTF-8"}, En},
        {"a Japanese locale in EUC-JP", {"", "", "", "ja_JP.eucJP"}, En},
        {"a Japanese locale without a codeset, EUC-JP to glibc", {"", "", "", "ja_JP"}, En},
        {"a Japanese locale in Shift_JIS", {"", "", "ja_JP.SJIS", ""}, En},
        {"LANGUAGE's first entry names the language", {"ja:en", "", "", "en_US.UTF-8"}, Ja},
        {"LANGUAGE's first entry wins over a later one", {"en:ja", "", "", "ja_JP.UTF-8"}, En},
        {"LANGUAGE with a territory", {"ja_JP", "", "", "en_GB.UTF-8"}, Ja},
        {"LANGUAGE does not count under C", {"ja", "C", "", ""}, En},
        {"LANGUAGE does not count under C.UTF-8", {"ja", "", "", "C.UTF-8"}, En},
        {"LANGUAGE does not count without a locale", {"ja", "", "", ""}, En},
        {"LANGUAGE keeps the locale's codeset, here EUC-JP", {"ja", "", "", "ja_JP.eucJP"}, En},
        {"an empty first entry of LANGUAGE leaves the locale's language", {":en", "", "", "ja_JP.UTF-8"}, Ja},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        CHECK(ChooseLanguage(row.variables) == row.language);
    }
}

TEST_CASE("the language of a Windows user interface language id")
{
    struct Row {
        std::string_view name;
        unsigned short id;
        Language language;
    };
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
    for (std::size_t index = 0; index < MessageCount; ++index) {
        const auto id = static_cast<MessageId>(index);
        INFO("message " << index);
        const std::string_view english = CatalogueFor(En).Text(id);
        const std::string_view japanese = CatalogueFor(Ja).Text(id);
        CHECK(Placeholders(english) == Placeholders(japanese));
        // Only the help and the window's warning are alike in both, besides the names.
        CHECK((english != japanese || id == MessageId::GaveUp));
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
