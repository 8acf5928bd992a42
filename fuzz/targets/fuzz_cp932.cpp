// Code page 932 against UTF-8, the half-width mapping and the walk of a pattern.
//
// Input: a byte that picks what the rest is read as (UTF-8 text, or code page 932 bytes),
// then the text.
//
// Invariants:
// - Utf8ToCp932 converts character by character: the whole text converts when and only
//   when each of its characters does, to their conversions joined; Cp932ConvertiblePrefix
//   ends where the first character that does not convert starts; Utf8ToCp932LeavingOut
//   keeps exactly the characters that convert;
// - each converted character comes back from Cp932ToUtf8 as itself, except the ones the
//   converter writes one way as a look-alike (Cp932OneWayCodePoints);
// - ArgumentToCp932 accepts exactly the texts that come back unchanged;
// - Cp932ToUtf8 of any bytes is UTF-8;
// - ToHalfWidth goes character by character: a full-width ASCII form (U+FF01..U+FF5E)
//   becomes its ASCII character, the ideographic space a space, "￥" the byte 0x5C, a
//   katakana or Japanese punctuation mark its half-width form or itself, and everything
//   else stays; applied twice it changes nothing more;
// - WalkPattern visits pieces that join up to the pattern, each two-byte piece a lead
//   byte and the byte after it, each placeholder a byte outside any two-byte character,
//   and stops where a visitor says.
#include "ArgumentText.h"
#include "Catalogue.h"
#include "Cp932.h"
#include "FuzzSupport.h"
#include "HalfWidth.h"
#include "PatternWalk.h"

#include <algorithm>

using namespace voxtane;

namespace {

char32_t DecodeUtf8(std::string_view character)
{
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(character[i])); };
    switch (character.size()) {
    case 1: return b(0);
    case 2: return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3: return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    default: return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    }
}

bool WrittenOneWay(char32_t code)
{
    return std::find(Cp932OneWayCodePoints.begin(), Cp932OneWayCodePoints.end(), code) != Cp932OneWayCodePoints.end();
}

void CheckUtf8Side(std::string_view utf8)
{
    std::string joined;
    std::string leavingOut;
    bool allConvert = true;
    std::size_t prefix = utf8.size();
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = Utf8CharLength(utf8.substr(i));
        const bool valid = length != 0;
        if (!valid)
            length = 1;
        const std::string_view character = utf8.substr(i, length);
        const auto converted = Utf8ToCp932(character);
        FUZZ_REQUIRE(valid || !converted);
        if (converted) {
            FUZZ_REQUIRE(!converted->empty() && converted->size() <= 2);
            const std::string back = Cp932ToUtf8(*converted);
            FUZZ_REQUIRE(back == character || WrittenOneWay(DecodeUtf8(character)));
            joined += *converted;
            leavingOut += *converted;
        } else if (allConvert) {
            allConvert = false;
            prefix = i;
        }
        i += length;
    }
    const auto whole = Utf8ToCp932(utf8);
    FUZZ_REQUIRE(whole.has_value() == allConvert);
    if (whole)
        FUZZ_REQUIRE(*whole == joined);
    FUZZ_REQUIRE(Cp932ConvertiblePrefix(utf8) == prefix);
    FUZZ_REQUIRE(Utf8ToCp932LeavingOut(utf8) == leavingOut);

    for (const Language language : {Language::English, Language::Japanese}) {
        const auto argument = ArgumentToCp932(utf8, "the pattern", CatalogueFor(language));
        const bool roundTrips = whole && Cp932ToUtf8(*whole) == utf8;
        FUZZ_REQUIRE(std::holds_alternative<std::string>(argument) == roundTrips);
        if (roundTrips)
            FUZZ_REQUIRE(std::get<std::string>(argument) == *whole);
    }
}

// The half-width form a full-width character must take, when the rule names one.
std::optional<char> RequiredHalfWidth(char32_t code)
{
    if (code >= 0xFF01 && code <= 0xFF5E)
        return static_cast<char>(code - 0xFEE0);
    if (code == 0x3000)
        return ' ';
    if (code == 0xFFE5)
        return '\\';
    return std::nullopt;
}

bool MayHaveHalfWidthKana(char32_t code) { return (code >= 0x3001 && code <= 0x30FF); }

void CheckCp932Side(std::string_view cp932)
{
    FUZZ_REQUIRE(IsUtf8(Cp932ToUtf8(cp932)));

    const std::string half = ToHalfWidth(cp932);
    FUZZ_REQUIRE(ToHalfWidth(half) == half);
    std::size_t out = 0;
    for (std::size_t i = 0; i < cp932.size();) {
        const bool twoBytes = IsDBCSLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size();
        const std::string_view character = cp932.substr(i, twoBytes ? 2 : 1);
        i += character.size();
        FUZZ_REQUIRE(out < half.size());
        if (!twoBytes) {
            FUZZ_REQUIRE(half[out] == character[0]);
            ++out;
            continue;
        }
        const std::string utf8 = Cp932ToUtf8(character);
        const std::size_t length = Utf8CharLength(utf8);
        const char32_t code = length == utf8.size() ? DecodeUtf8(utf8) : 0xFFFD;
        if (const auto required = RequiredHalfWidth(code)) {
            FUZZ_REQUIRE(half[out] == *required);
            ++out;
        } else if (half.compare(out, 2, character) == 0) {
            out += 2;
        } else {
            // Only katakana and Japanese punctuation have half-width forms of their own.
            FUZZ_REQUIRE(MayHaveHalfWidthKana(code));
            const auto byte = static_cast<unsigned char>(half[out]);
            FUZZ_REQUIRE(byte >= 0xA1 && byte <= 0xDF);
            ++out;
        }
    }
    FUZZ_REQUIRE(out == half.size());
}

void CheckPatternWalk(std::string_view pattern, std::size_t stopAfter)
{
    std::string joined;
    std::size_t pieces = 0;
    const auto counted = [&] { return ++pieces <= stopAfter; };
    const bool finished = WalkPattern(
        pattern,
        [&](std::string_view literal) {
            FUZZ_REQUIRE(literal.size() == 1 || literal.size() == 2);
            const bool lead = IsDBCSLeadByte(static_cast<unsigned char>(literal[0]));
            FUZZ_REQUIRE(literal.size() == 2 ? lead : (!lead || joined.size() + 1 == pattern.size()));
            FUZZ_REQUIRE(literal.size() == 2 || !IsPlaceholder(literal[0]));
            joined += literal;
            return counted();
        },
        [&](char placeholder) {
            FUZZ_REQUIRE(IsPlaceholder(placeholder));
            joined += placeholder;
            return counted();
        });
    FUZZ_REQUIRE(pattern.starts_with(joined));
    FUZZ_REQUIRE(finished == (pieces <= stopAfter));
    if (finished)
        FUZZ_REQUIRE(joined == pattern);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choice = input.Byte();
    const std::string_view text = input.Rest();
    if (choice & 1) {
        CheckCp932Side(text);
        CheckPatternWalk(text, choice >> 1);
    } else {
        CheckUtf8Side(text);
    }
    return 0;
}
