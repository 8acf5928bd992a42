// Both builds convert code page 932 alike: the Linux build through glibc's iconv, the
// Windows build through the Windows API with its extras trimmed. Each row below is every
// code of one part of the code page, converted, and reduced to a 64-bit FNV-1a digest;
// cp932-table.inc holds the rows as the Linux build wrote them with
//
//   VOXTANE_WRITE_CP932_TABLE=tests/platform/cp932-table.inc build/tests/platform/platform_cp932_table
//
// A row that differs is printed in full; the same command on the other build writes its
// rows, to compare.
#include "Cp932.h"
#include "HalfWidth.h"

#include <doctest/doctest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace voxtane;

namespace {

struct Row {
    const char* name;
    std::uint64_t digest;
};

constexpr Row Reference[] = {
#include "cp932-table.inc"
};

std::uint64_t Fnv1a(const std::string& text)
{
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001B3u;
    }
    return hash;
}

std::string Hex(std::string_view bytes)
{
    std::string text;
    char digits[3];
    for (const unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", c);
        text += digits;
    }
    return text;
}

std::string Utf8(char32_t codePoint)
{
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | codePoint >> 6);
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | codePoint >> 12);
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

struct Table {
    std::string name;
    std::string text;
};

// Every code page 932 text of one or two bytes, in UTF-8 and in half-width form: one row
// of one-byte texts, one row per lead byte (the two-byte texts that begin with it).
std::vector<Table> DecodeRows()
{
    std::vector<Table> rows;
    Table single{"decode-single", {}};
    Table halfWidth{"halfwidth", {}};
    for (int first = 0; first < 256; ++first) {
        const std::string one(1, static_cast<char>(first));
        single.text += Hex(one) + " " + Hex(Cp932ToUtf8(one)) + "\n";
        halfWidth.text += Hex(one) + " " + Hex(ToHalfWidth(one)) + "\n";
        if (!IsDBCSLeadByte(static_cast<unsigned char>(first)))
            continue;
        char name[16];
        std::snprintf(name, sizeof name, "decode-%02X", first);
        Table lead{name, {}};
        for (int second = 0; second < 256; ++second) {
            const std::string two{static_cast<char>(first), static_cast<char>(second)};
            lead.text += Hex(two) + " " + Hex(Cp932ToUtf8(two)) + "\n";
            halfWidth.text += Hex(two) + " " + Hex(ToHalfWidth(two)) + "\n";
        }
        rows.push_back(lead);
    }
    rows.insert(rows.begin(), single);
    rows.push_back(halfWidth);
    return rows;
}

// Every code point of the Basic Multilingual Plane but the surrogates, in code page 932
// ("-" where it has none), as converted, left out and measured: one row per 256 code points.
std::vector<Table> EncodeRows()
{
    std::vector<Table> rows;
    for (char32_t block = 0; block < 0x10000; block += 0x100) {
        if (block >= 0xD800 && block <= 0xDF00)
            continue;
        char name[16];
        std::snprintf(name, sizeof name, "encode-%04X", static_cast<unsigned>(block));
        Table row{name, {}};
        for (char32_t codePoint = block; codePoint < block + 0x100; ++codePoint) {
            const std::string text = Utf8(codePoint);
            const std::optional<std::string> cp932 = Utf8ToCp932(text);
            row.text += Hex(text) + " " + (cp932 ? Hex(*cp932) : "-") + " " + Hex(Utf8ToCp932LeavingOut(text))
                + " " + std::to_string(Cp932ConvertiblePrefix(text)) + "\n";
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST_CASE("every one- and two-byte code and every BMP code point convert as the reference build does")
{
    std::vector<Table> rows = DecodeRows();
    const std::vector<Table> encode = EncodeRows();
    rows.insert(rows.end(), encode.begin(), encode.end());

    if (const char* path = std::getenv("VOXTANE_WRITE_CP932_TABLE")) {
        std::FILE* file = std::fopen(path, "w");
        REQUIRE(file != nullptr);
        for (const Table& row : rows)
            std::fprintf(file, "{\"%s\", 0x%016llXu},\n", row.name.c_str(),
                         static_cast<unsigned long long>(Fnv1a(row.text)));
        REQUIRE(std::fclose(file) == 0);
        MESSAGE("wrote " << rows.size() << " rows to " << std::string(path));
        return;
    }

    REQUIRE(rows.size() == std::size(Reference));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        INFO(rows[i].name);
        REQUIRE(rows[i].name == Reference[i].name);
        if (Fnv1a(rows[i].text) != Reference[i].digest)
            FAIL_CHECK("differs from the reference; this build's row:\n" << rows[i].text);
    }
}

TEST_CASE("the nine look-alikes of glibc's table are written as the code page's characters")
{
    struct Case {
        const char* name;
        const char* utf8;
        const char* cp932;
    };
    const Case cases[] = {
        {"cent sign", "\u00A2", "\x81\x91"},        {"pound sign", "\u00A3", "\x81\x92"},
        {"yen sign", "\u00A5", "\x5C"},             {"not sign", "\u00AC", "\x81\xCA"},
        {"em dash", "\u2014", "\x81\x5C"},          {"double vertical line", "\u2016", "\x81\x61"},
        {"overline", "\u203E", "\x7E"},             {"minus sign", "\u2212", "\x81\x7C"},
        {"wave dash", "\u301C", "\x81\x60"},
    };
    for (const Case& c : cases) {
        INFO(c.name);
        CHECK(Utf8ToCp932(c.utf8) == std::optional<std::string>(c.cp932));
    }
}

TEST_CASE("a character the code page holds only as a best fit is refused")
{
    const char* cases[] = {"\u00E9", "\u00C5", "\u0100", "\u00BD", "\u00B2"};
    for (const char* utf8 : cases) {
        INFO(utf8);
        CHECK_FALSE(Utf8ToCp932(utf8).has_value());
        CHECK(Cp932ConvertiblePrefix(utf8) == 0);
    }
}
