/*
 * Converts text between UTF-8 and UTF-16. DecodeUtf8 reads one code point at a time, and
 * Utf8ToUtf16 splits code points above U+FFFF into surrogate pairs. AppendUtf16 joins surrogate
 * pairs back and writes UTF-8 through AppendUtf8, and a callback decides what an unpaired
 * surrogate does: Utf16ToUtf8 writes U+FFFD, while ArgumentUtf16ToUtf8 stops and reports it.
 */
#include "Utf16Text.h"

namespace voxtane {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// The code point that starts at `at`, and how many bytes it takes; a byte that does not
// begin a valid, shortest-form character counts as one byte of U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = 1;
    if (lead < 0x80)
        return lead;
    std::size_t size;
    char32_t code;
    // Leads 0xC0 and 0xC1 could only begin overlong two-byte forms, and 0xF5 and above only values
    // past U+10FFFF, so they are refused outright.
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        code = lead & 0x07;
    } else {
        return Replacement;
    }
    // A sequence cut off by the end gives one U+FFFD for its lead, and each byte after it is read
    // again as a stray byte: "E3 81" at the end gives two U+FFFD.
    if (at + size > text.size())
        return Replacement;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return Replacement;
        // For "E3 81 82": 0x03, then 0x03<<6|0x01 = 0xC1, then 0xC1<<6|0x02 = 0x3042.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // This also rejects surrogate code points and, from "F4 90 80 80" (0x110000) on, values beyond
    // U+10FFFF.
    const bool overlong = (size == 3 && code < 0x800) || (size == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return Replacement;
    // The length is set only after the checks pass, so a rejected sequence moves on by one byte.
    length = size;
    return code;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    // No more units than input bytes can come out: one byte gives one unit, and four bytes give
    // two.
    out.reserve(utf8.size());
    for (std::size_t at = 0, length = 0; at < utf8.size(); at += length) {
        const char32_t code = DecodeUtf8(utf8, at, length);
        if (code < 0x10000) {
            out.push_back(static_cast<char16_t>(code));
        } else {
            // For U+1F600, 0x1F600 − 0x10000 = 0xF600 splits into 0xD83D and 0xDE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

namespace {

bool IsLeadSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrailSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Converts until the first unpaired surrogate, which `onUnpaired` either replaces (returns
// true, after appending what stands for it) or reports (returns false, and conversion stops
// there).
template <typename OnUnpaired>
bool AppendUtf16(std::string& out, std::u16string_view utf16, OnUnpaired onUnpaired)
{
    out.reserve(out.size() + utf16.size());
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char16_t unit = utf16[at];
        if (IsLeadSurrogate(unit) && at + 1 < utf16.size() && IsTrailSurrogate(utf16[at + 1])) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[at + 1] - 0xDC00));
            ++at;
        } else if (IsLeadSurrogate(unit) || IsTrailSurrogate(unit)) {
            if (!onUnpaired(at, unit))
                return false;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return true;
}

} // namespace

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    AppendUtf16(out, utf16, [&out](std::size_t, char16_t) {
        AppendUtf8(out, Replacement);
        return true;
    });
    return out;
}

std::variant<std::string, UnpairedSurrogate> ArgumentUtf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    UnpairedSurrogate unpaired{};
    // Conversion stops at the first unpaired surrogate; the text made so far is dropped and its
    // index and unit are returned instead.
    if (!AppendUtf16(out, utf16, [&unpaired](std::size_t at, char16_t unit) {
            unpaired = {at, unit};
            return false;
        }))
        return unpaired;
    return out;
}

#ifdef _WIN32
std::wstring Utf8ToWide(std::string_view utf8)
{
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    // Each 16-bit unit becomes one wchar_t unchanged.
    return std::wstring(utf16.begin(), utf16.end());
}

std::string WideToUtf8(std::wstring_view wide)
{
    return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}
#endif

} // namespace voxtane
