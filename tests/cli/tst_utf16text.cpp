#include "ArgumentText.h"
#include "Utf16Text.h"

#include <doctest/doctest.h>

#include <string>
#include <string_view>
#include <variant>

using namespace voxtane;

// Windows hands arguments over as UTF-16; the parser reads UTF-8.
TEST_CASE("a UTF-16 argument becomes the same characters in UTF-8")
{
    struct Row {
        std::string_view name;
        std::u16string utf16;
        std::string utf8;
    };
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
    }
}

// A surrogate without its partner is no character: the argument is refused as not UTF-8,
// never passed on as something else.
TEST_CASE("a lone surrogate is kept as bytes that the argument check refuses")
{
    const std::u16string lone[] = {std::u16string{u'X', char16_t(0xD83D)}, std::u16string{char16_t(0xDE00), u'X'},
                                   std::u16string{char16_t(0xD83D), u'X'}};
    for (const std::u16string& text : lone) {
        const std::string utf8 = Utf16ToUtf8(text);
        CHECK(utf8.find("\xED") != std::string::npos);
        const auto converted = ArgumentToCp932(utf8, "the pattern");
        REQUIRE(std::holds_alternative<UsageError>(converted));
        CHECK(std::get<UsageError>(converted).Message == "the pattern: byte 0xED is not UTF-8");
    }
}
