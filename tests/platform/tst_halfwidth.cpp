/*
 * Checks ToHalfWidth, which takes code page 932 bytes and replaces each full-width character that
 * has a one-byte form with that form, leaving every other byte as it was. Expected texts are
 * written in UTF-8 and turned into code page 932 bytes by the cp932 helper. The helpers below
 * build UTF-8 inputs and print results as hex for failure messages. One case walks all printable
 * ASCII, and the other is a table of named rows covering kana, symbols, untouched characters and
 * how the bytes are walked.
 */
#include "Cp932.h"
#include "HalfWidth.h"

#include "Cp932TestSupport.h"

#include <doctest/doctest.h>

#include <cstdio>
#include <string>
#include <string_view>

using namespace voxtane;

namespace {

// UTF-8 of a character of the Basic Multilingual Plane from U+0800 on.
std::string Utf8Of(char16_t c)
{
    // Three-byte UTF-8 form: the top four bits go in a 1110xxxx lead byte, then two continuation
    // bytes of six bits each. For example, U+FF01 gives EF BC 81.
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

std::string Hex(const std::string& bytes)
{
    std::string hex;
    // Iterating as unsigned char makes bytes from 0x80 up print as two hex digits instead of a
    // sign-extended value.
    for (unsigned char byte : bytes) {
        // Two digits plus the terminating null that snprintf writes.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    return hex;
}

} // namespace

TEST_CASE("Every printable ASCII character comes from its full-width form")
{
    for (char16_t ascii = 0x21; ascii <= 0x7E; ++ascii) {
        // Full-width U+FF01..U+FF5E follow ASCII 0x21..0x7E in the same order, so shifting by the
        // offset maps one onto the other. For example, 'A' (0x41) pairs with U+FF21.
        const std::string fullWidth = Utf8Of(static_cast<char16_t>(ascii - 0x21 + 0xFF01));
        const std::string half = ToHalfWidth(cp932(fullWidth.c_str()));
        INFO(fullWidth, " gave ", Hex(half));
        CHECK(half == std::string(1, static_cast<char>(ascii)));
    }
}

TEST_CASE("Full-width forms with a one-byte form map to it, the rest stay")
{
    struct Row {
        std::string_view name;
        std::string text;
        std::string half;
    };
    // The last rows depend on walking whole characters: a trail byte can lie in the lead-byte
    // range, so a byte-by-byte scan would pair it with the next byte. A lead byte with nothing
    // after it is copied unchanged.
    const Row rows[] = {
        {"empty", "", ""},
        {"number with sign, grouping and point", cp932("－１，２３４．５"), "-1,234.5"},
        {"dollar sign", cp932("＄"), "$"},
        {"full-width yen becomes the yen byte 0x5C", cp932("￥５"), "\\5"},
        {"ideographic space", cp932("１　２"), "1 2"},
        {"IBM duplicate apostrophe and quotation mark", "\xEE\xFB\xEE\xFC", "'\""},
        {"katakana and punctuation with one-byte forms",
         cp932("。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜"),
         cp932("｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ")},
        {"voiced and small katakana without one-byte forms stay", cp932("ガパヴヵヶヮ"), cp932("ガパヴヵヶヮ")},
        {"hiragana stays", cp932("あいう"), cp932("あいう")},
        {"kanji stays", cp932("漢字"), cp932("漢字")},
        {"circled digit stays", cp932("①"), cp932("①")},
        {"full-width macron has no form in the code page", cp932("￣"), cp932("￣")},
        {"half-width text untouched", "a$\\ \xB1", "a$\\ \xB1"},
        {"trail byte in the lead range starts no character", cp932("＄＄"), "$$"},
        // 奄 is 0x89 0x82; 0x82 0x4F would be "０"
        {"character walk keeps a kanji whose trail byte is 0x82", cp932("奄O"), cp932("奄O")},
        {"lead byte at the end stays", "\x82\x50\x82", "1\x82"},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CHECK(ToHalfWidth(row.text) == row.half);
    }
}
