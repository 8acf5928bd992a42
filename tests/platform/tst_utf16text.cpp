/*
 * Checks conversions between UTF-8 and UTF-16 under two policies. Utf8ToUtf16 and Utf16ToUtf8
 * treat the text as window text and replace anything that is not a character with U+FFFD.
 * ArgumentUtf16ToUtf8 returns a variant holding either the UTF-8 string or an UnpairedSurrogate
 * that gives the code unit and its position. Well-formed rows must convert both ways and give the
 * same string under both policies. On Windows, the wchar_t conversions are checked against the
 * window-text policy.
 */
#include "Utf16Text.h"

#include <doctest/doctest.h>

#include <string>
#include <string_view>
#include <variant>

using namespace voxtane;

namespace {

// Lets tests write lone surrogates as code unit numbers, which a u"" literal cannot hold.
std::u16string Units(std::initializer_list<char16_t> units)
{
    return std::u16string(units);
}

} // namespace

TEST_CASE("UTF-8 and UTF-16 convert both ways, under both policies")
{
    struct Row {
        std::string_view name;
        std::u16string utf16;
        std::string utf8;
    };
    // The rows span one- to four-byte UTF-8, and the four-byte row checks that a surrogate pair is
    // combined into one character.
    const Row rows[] = {
        {"ASCII", u"-l 12", "-l 12"},
        {"two- and three-byte characters", u"\u00E9\u3042\uFF71", "\xC3\xA9\xE3\x81\x82\xEF\xBD\xB1"},
        {"a character beyond the first plane, from its surrogate pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"the last code unit of the first plane", u"\uFFFF", "\xEF\xBF\xBF"},
        {"empty", u"", ""},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        CHECK(Utf16ToUtf8(row.utf16) == row.utf8);
        CHECK(Utf8ToUtf16(row.utf8) == row.utf16);
        // For well-formed text, the argument policy must give the same string as window text.
        const auto argument = ArgumentUtf16ToUtf8(row.utf16);
        REQUIRE(std::holds_alternative<std::string>(argument));
        CHECK(std::get<std::string>(argument) == row.utf8);
    }
}

TEST_CASE("window text: what is not a character becomes U+FFFD")
{
    CHECK(Utf8ToUtf16("a\xFF" "b") == u"a\uFFFDb");
    // In these rows, each byte of the bad sequence gets its own U+FFFD.
    CHECK(Utf8ToUtf16("\xE9\x8D") == u"\uFFFD\uFFFD");            // cut short
    CHECK(Utf8ToUtf16("\xC0\xAF") == u"\uFFFD\uFFFD");            // overlong
    CHECK(Utf8ToUtf16("\xED\xA0\x80") == u"\uFFFD\uFFFD\uFFFD");  // a surrogate
    // Each unpaired unit becomes U+FFFD, and the units around it are kept.
    CHECK(Utf16ToUtf8(Units({u'a', 0xD800, u'b', 0xDC00})) == "a\uFFFDb\uFFFD");
    // A lead surrogate before another lead: the first is unpaired, the pair after it is whole.
    CHECK(Utf16ToUtf8(Units({0xD83D, 0xD83D, 0xDE00})) == "\uFFFD\U0001F600");
}

// An argument is the user's own words: a surrogate without its partner is named, with
// where it stands, never passed on as something else.
TEST_CASE("an argument's unpaired surrogate is reported with its place and code")
{
    struct Row {
        std::string_view name;
        std::u16string utf16;
        std::size_t position;
        char16_t code;
    };
    // Positions count code units from zero, and the first unpaired unit is the one reported. A
    // trail surrogate right after a whole pair is still unpaired.
    const Row rows[] = {
        {"a lead surrogate at the end", Units({u'X', 0xD800}), 1, 0xD800},
        {"a trail surrogate first", Units({0xDE00, u'X'}), 0, 0xDE00},
        {"a lead surrogate before a plain character", Units({u'a', u'b', 0xD83D, u'X'}), 2, 0xD83D},
        {"the first of two", Units({0xDFFF, 0xD800}), 0, 0xDFFF},
        {"after a whole pair", Units({0xD83D, 0xDE00, 0xDC00}), 2, 0xDC00},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const auto argument = ArgumentUtf16ToUtf8(row.utf16);
        // REQUIRE stops the row before std::get could throw bad_variant_access on the wrong
        // alternative.
        REQUIRE(std::holds_alternative<UnpairedSurrogate>(argument));
        CHECK(std::get<UnpairedSurrogate>(argument).position == row.position);
        CHECK(std::get<UnpairedSurrogate>(argument).code == row.code);
    }
}

#ifdef _WIN32
TEST_CASE("the Windows API's wide strings convert as window text")
{
    // wchar_t is 16 bits here, so the emoji is held as a surrogate pair and must come back as one
    // four-byte character.
    CHECK(Utf8ToWide("a鍵ｱ😀") == L"a鍵ｱ😀");
    CHECK(WideToUtf8(L"a鍵ｱ😀") == "a鍵ｱ😀");
    const wchar_t lone[] = {L'a', 0xD800};
    CHECK(WideToUtf8(std::wstring_view(lone, 2)) == "a\uFFFD");
}
#endif
