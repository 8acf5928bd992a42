/*
 * Converts UTF-16 to UTF-8 one unit at a time, joining each lead and trail surrogate pair into one
 * code point and encoding every code point in one to four bytes.
 */
#include "Utf16Text.h"

namespace voxtane {

namespace {

bool IsLeadSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrailSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(std::string& text, char32_t codePoint)
{
    const auto byte = [&](char32_t bits) { text += static_cast<char>(bits); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | codePoint >> 6);
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | codePoint >> 12);
        byte(0x80 | (codePoint >> 6 & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | codePoint >> 18);
        byte(0x80 | (codePoint >> 12 & 0x3F));
        byte(0x80 | (codePoint >> 6 & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string utf8;
    // Three bytes per unit is always enough, because a pair takes two units and gives four bytes.
    utf8.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (IsLeadSurrogate(unit) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
            // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes four
            // bytes.
            AppendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            // A lone surrogate, whether a lead without a trail or a trail alone, gets the
            // three-byte form: 0xD800 becomes ED A0 80, which DecodeUtf8Char rejects.
            AppendUtf8(utf8, unit);
        }
    }
    return utf8;
}

} // namespace voxtane
