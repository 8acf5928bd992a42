/*
 * Tests the code page 932 conversions: lead-byte detection, UTF-8 to code page 932 and back, the
 * partial forms that drop or measure what cannot be held, and decoding of bytes that name no
 * character. Each case is a table of rows run in a loop, with INFO naming the failing row. The
 * encoding direction yields an optional, which is empty when any character cannot be held. The
 * decoding direction always yields text, putting U+FFFD where bytes name nothing.
 */
#include "Cp932.h"
#include "Utf16Text.h"

#include <doctest/doctest.h>

#include <string>
#include <string_view>

using namespace voxtane;
using namespace std::string_literals;

namespace {

// The direction of from and to is given by the comment of each case that uses the struct.
struct ConversionRow {
    std::string_view name;
    std::string from;
    std::string to;
};

// Builds input long enough to span more than one conversion buffer.
std::string Repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

} // namespace

// Lead bytes are 0x81 to 0x9F and 0xE0 to 0xFC. The rows probe both ends of each range and the
// bytes just outside. Bytes 0xA0 to 0xDF, which include half-width katakana, stand alone.
TEST_CASE("Lead bytes are those of the two double-byte ranges")
{
    struct Row {
        std::string_view name;
        int byte;
        bool lead;
    };
    const Row rows[] = {
        {"ASCII", 0x41, false},
        {"backslash, the yen sign", 0x5C, false},
        {"0x80 below the first range", 0x80, false},
        {"first range starts at 0x81", 0x81, true},
        {"first range ends at 0x9F", 0x9F, true},
        {"0xA0 between the ranges", 0xA0, false},
        {"half-width katakana", 0xB1, false},
        {"0xDF last half-width katakana", 0xDF, false},
        {"second range starts at 0xE0", 0xE0, true},
        {"second range ends at 0xFC", 0xFC, true},
        {"0xFD above the ranges", 0xFD, false},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CHECK(IsDBCSLeadByte(static_cast<unsigned char>(row.byte)) == row.lead);
    }
}

// Each row must encode to the expected bytes and decode back to the same UTF-8. The "s" literal
// keeps the NUL inside the string's length.
TEST_CASE("Text the code page holds converts there and back unchanged")
{
    // from: UTF-8, to: code page 932
    const ConversionRow rows[] = {
        {"empty", "", ""},
        {"ASCII with line break", "a1,$\r\n", "a1,$\r\n"},
        {"embedded NUL", "a\0b"s, "a\0b"s},
        {"backslash stays 0x5C", "\\", "\x5C"},
        {"tilde stays 0x7E", "~", "\x7E"},
        {"katakana", "ド", "\x83\x68"},
        {"kanji", "漢", "\x8A\xBF"},
        {"half-width katakana is one byte", "ｱ", "\xB1"},
        {"full-width minus is U+FF0D", "－", "\x81\x7C"},
        {"full-width yen is U+FFE5", "￥", "\x81\x8F"},
        {"full-width digits", "１２", "\x82\x50\x82\x51"},
        {"NEC circled digit", "①", "\x87\x40"},
        {"IBM extension quotation mark", "＂", "\xFA\x57"},
        {"longer than one conversion buffer", Repeated("ド", 1000), Repeated("\x83\x68", 1000)},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        const auto encoded = Utf8ToCp932(row.from);
        REQUIRE(encoded.has_value());
        CHECK(*encoded == row.to);
        CHECK(Cp932ToUtf8(row.to) == row.from);
    }
}

// Code points that code page 932 holds under another code point are written as that
// character, as the Windows conversion does: a pasted "¥500" reads as 500.
TEST_CASE("Other forms of characters the code page holds are written as those characters")
{
    // from: UTF-8, to: code page 932
    const ConversionRow rows[] = {
        {"yen sign U+00A5", "¥", "\x5C"},
        {"minus sign U+2212", "−", "\x81\x7C"},
        {"wave dash U+301C", "〜", "\x81\x60"},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        // value_or shows a refusal as "(none)" in the failure message instead of failing on an
        // empty optional.
        CHECK(Utf8ToCp932(row.from).value_or("(none)") == row.to);
    }
}

// The list the header gives is the converter's: each of them converts, and comes back as
// another character. That nothing else converts one way is the cp932 fuzz target's check.
TEST_CASE("Each character of the one-way list is written as a look-alike")
{
    for (const char32_t codePoint : Cp932OneWayCodePoints) {
        // Each listed code point is turned into UTF-8 through a single UTF-16 unit.
        const std::string utf8 = Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(codePoint)));
        INFO("code point ", static_cast<unsigned>(codePoint));
        const auto encoded = Utf8ToCp932(utf8);
        REQUIRE(encoded.has_value());
        // Encoding must succeed, but decoding yields a different character, so the conversion is
        // one-way.
        CHECK(Cp932ToUtf8(*encoded) != utf8);
    }
}

// Refused text gives no value from Utf8ToCp932. The leaving-out form drops only what cannot be
// held. The prefix counts UTF-8 bytes up to the first such character. For "ドa😀bド", ド takes 3 UTF-8
// bytes and "a" one, so the prefix is 4. Invalid or truncated UTF-8 is treated like a character
// that cannot be held.
TEST_CASE("Text the code page cannot hold is refused")
{
    struct Row {
        std::string_view name;
        std::string utf8;
        std::string leftOut;    // code page 932 of what it can hold
        std::size_t heldPrefix; // UTF-8 bytes before the first it cannot hold
    };
    const Row rows[] = {
        {"emoji", "😀", "", 0},
        {"digits before an emoji give no partial text", "123😀", "123", 3},
        {"Latin letter with accent", "é", "", 0},
        {"hangul", "한", "", 0},
        {"invalid UTF-8 byte", "1\xFF", "1", 1},
        {"truncated UTF-8 sequence", "1\xE3\x81", "1", 1},
        {"held characters around one it cannot hold", "ドa😀bド", "\x83\x68" "ab\x83\x68", 4},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CHECK_FALSE(Utf8ToCp932(row.utf8).has_value());
        CHECK(Utf8ToCp932LeavingOut(row.utf8) == row.leftOut);
        CHECK(Cp932ConvertiblePrefix(row.utf8) == row.heldPrefix);
    }
}

// Conversion never fails this way. A lead byte with no valid trail byte becomes U+FFFD, and a
// following byte that cannot trail, such as "0", is kept as its own character rather than
// swallowed.
TEST_CASE("Bytes that name no character become replacement characters")
{
    // from: code page 932, to: UTF-8
    const ConversionRow rows[] = {
        {"0x80", "1\x80" "2", "1\uFFFD" "2"},
        {"0xA0", "\xA0", "\uFFFD"},
        {"0xFD to 0xFF", "\xFD\xFE\xFF", "\uFFFD\uFFFD\uFFFD"},
        {"lead byte at the end", "5\x82", "5\uFFFD"},
        {"lead byte before a byte that cannot follow it keeps that byte", "\x82" "0", "\uFFFD" "0"},
    };
    for (const auto& row : rows) {
        INFO(row.name);
        CHECK(Cp932ToUtf8(row.from) == row.to);
    }
}
