#include "Cp932.h"

#include <windows.h>

#include <algorithm>
#include <array>

namespace voxtane {
namespace {

constexpr UINT CodePage = 932;
constexpr char32_t NoCodePoint = 0xFFFFFFFF;

// Code points the Linux build's converter (glibc's CP932) also writes as a look-alike that
// the code page holds. Windows does so only by best fit, which would also turn "é" into
// "e"; these nine are taken on their own, so that both builds convert alike.
struct LookAlike {
    char32_t codePoint;
    unsigned short cp932; // one byte, or lead byte * 256 + trail byte
};

constexpr std::array<LookAlike, 9> LookAlikes{{
    {0x00A2, 0x8191}, // cent sign as "￠"
    {0x00A3, 0x8192}, // pound sign as "￡"
    {0x00A5, 0x005C}, // yen sign as the backslash, which Japanese fonts show as ¥
    {0x00AC, 0x81CA}, // not sign as "￢"
    {0x2014, 0x815C}, // em dash as "―"
    {0x2016, 0x8161}, // double vertical line as "∥"
    {0x203E, 0x007E}, // overline as the tilde
    {0x2212, 0x817C}, // minus sign as "－"
    {0x301C, 0x8160}, // wave dash as "～"
}};

// The code point of the UTF-8 character at the start of `utf8` and its length, or
// NoCodePoint for a byte that does not begin a well-formed character (overlong forms,
// surrogates and code points beyond U+10FFFF are not well-formed).
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view utf8)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return {first, 1};

    std::size_t length;
    char32_t codePoint;
    char32_t least;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2, codePoint = first & 0x1F, least = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, codePoint = first & 0x0F, least = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, codePoint = first & 0x07, least = 0x10000;
    } else {
        return {NoCodePoint, 1};
    }
    if (utf8.size() < length)
        return {NoCodePoint, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {NoCodePoint, 1};
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {NoCodePoint, 1};
    return {codePoint, length};
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | codePoint >> 6);
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | codePoint >> 12);
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The code point of one code page 932 character (one or two bytes), or NoCodePoint when
// the code page does not define it. Windows' table also gives 0x80, 0xA0 and 0xFD to 0xFF
// code points (U+0080 and U+F8F0 to U+F8F3) that no Japanese text holds; they are refused,
// as on Linux.
char32_t DecodeCp932(std::string_view bytes)
{
    if (bytes.size() == 1) {
        const auto byte = static_cast<unsigned char>(bytes[0]);
        if (byte == 0x80 || byte == 0xA0 || byte >= 0xFD)
            return NoCodePoint;
    }
    wchar_t wide[2];
    const int count = MultiByteToWideChar(CodePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                          static_cast<int>(bytes.size()), wide, 2);
    return count == 1 ? wide[0] : NoCodePoint;
}

// The code page 932 bytes of a code point, or nothing when the code page holds it only as
// a best-fit stand-in (other than the nine look-alikes above) or not at all.
std::optional<std::string> EncodeCp932(char32_t codePoint)
{
    if (codePoint < 0x80)
        return std::string(1, static_cast<char>(codePoint));
    const auto lookAlike = std::find_if(LookAlikes.begin(), LookAlikes.end(),
                                        [&](const LookAlike& entry) { return entry.codePoint == codePoint; });
    if (lookAlike != LookAlikes.end()) {
        if (lookAlike->cp932 < 0x100)
            return std::string(1, static_cast<char>(lookAlike->cp932));
        return std::string{static_cast<char>(lookAlike->cp932 >> 8), static_cast<char>(lookAlike->cp932 & 0xFF)};
    }
    if (codePoint > 0xFFFF)
        return std::nullopt;

    const auto wide = static_cast<wchar_t>(codePoint);
    char bytes[2];
    BOOL usedDefault = FALSE;
    const int count = WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes,
                                          sizeof bytes, nullptr, &usedDefault);
    if (count == 0 || usedDefault)
        return std::nullopt;
    // Only a character that reads back as itself is the one asked for.
    std::string text(bytes, static_cast<std::size_t>(count));
    if (DecodeCp932(text) != codePoint)
        return std::nullopt;
    return text;
}

// Converts `in` onto the end of `out` up to the first character that code page 932 cannot
// hold or the first byte that is not well-formed UTF-8, and leaves `in` there. Returns
// false when it stopped there.
bool ConvertToCp932(std::string_view& in, std::string& out)
{
    while (!in.empty()) {
        const auto [codePoint, length] = DecodeUtf8(in);
        if (codePoint == NoCodePoint)
            return false;
        const std::optional<std::string> bytes = EncodeCp932(codePoint);
        if (!bytes)
            return false;
        out += *bytes;
        in.remove_prefix(length);
    }
    return true;
}

} // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8)
{
    std::string cp932;
    if (!ConvertToCp932(utf8, cp932))
        return std::nullopt;
    return cp932;
}

std::string Utf8ToCp932LeavingOut(std::string_view utf8)
{
    std::string cp932;
    while (!ConvertToCp932(utf8, cp932)) {
        // The character it stopped at: its first byte and any continuation bytes.
        utf8.remove_prefix(1);
        while (!utf8.empty() && (static_cast<unsigned char>(utf8.front()) & 0xC0) == 0x80)
            utf8.remove_prefix(1);
    }
    return cp932;
}

std::size_t Cp932ConvertiblePrefix(std::string_view utf8)
{
    std::string cp932;
    std::string_view rest = utf8;
    ConvertToCp932(rest, cp932);
    return utf8.size() - rest.size();
}

std::string Cp932ToUtf8(std::string_view cp932)
{
    std::string utf8;
    utf8.reserve(cp932.size());
    for (std::size_t i = 0; i < cp932.size();) {
        const auto byte = static_cast<unsigned char>(cp932[i]);
        if (byte < 0x80) {
            utf8 += static_cast<char>(byte);
            ++i;
            continue;
        }
        const std::size_t length = IsDBCSLeadByteEx(CodePage, byte) ? 2 : 1;
        const char32_t codePoint = i + length <= cp932.size() ? DecodeCp932(cp932.substr(i, length)) : NoCodePoint;
        if (codePoint == NoCodePoint) {
            utf8 += "\xEF\xBF\xBD";
            ++i;
        } else {
            AppendUtf8(utf8, codePoint);
            i += length;
        }
    }
    return utf8;
}

} // namespace voxtane
